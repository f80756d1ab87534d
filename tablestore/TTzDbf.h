#pragma once

#include "DbfDate.h"
#include "DbfFile.h"
#include "Expression.h"
#include "MdxCursor.h"
#include "MdxIndex.h"
#include "TagDefinition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vardel {

enum TableLanguage { tlOem, tlAnsi };
enum TCreateIndex { ciNotFound, ciAlways, ciVerifyHeader, ciNever };
enum class DataSetState { Inactive, Browse, Edit, Insert };

// Raised by the data set itself (field not found, not in edit mode); never fatal.
class EDataSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shown when a missing table cannot be created; the application installs a message box.
using TableNoticeHandler = void (*)(const std::string& message);
void setTableNoticeHandler(TableNoticeHandler handler);

// The component through which the program uses a table: one table file, its production index, a
// cursor over the visible records in the controlling order, the record buffer with the data-set
// states, and the dBase-style commands.
//
// Contracts, for every command below unless it says otherwise:
// REQUIRES: the table is open; on a closed table the command raises 1103 "Database is not open
// [<Name>.<command>]".
// Errors of the table and index files are raised through raiseTableError: they end the program
// while reporting is on, and arrive as ETableError when it is off. "Moves" means the command
// first leaves edit or insert state as moving does (changes are posted; a buffer blanked by
// ClearRecord is dropped) and notifies the scroll observers afterwards.
class TTzDbf {
public:
    using Handler = std::function<void(TTzDbf&)>;
    using Observer = std::function<void()>;

    explicit TTzDbf(std::string name = "TzDbf");
    ~TTzDbf();
    TTzDbf(const TTzDbf&) = delete;
    TTzDbf& operator=(const TTzDbf&) = delete;

    // Properties.
    const std::string& Name() const { return name_; }
    const std::string& DbfFileName() const { return fileName_; }
    void SetDbfFileName(const std::string& fileName);
    std::vector<std::string> DbfFields;
    TableLanguage tableLanguage = tlOem;
    bool HideDeletedRecs() const { return hideDeleted_; }
    void SetHideDeletedRecs(bool hide);
    bool Exclusive() const { return exclusive_; }
    void SetExclusive(bool exclusive);
    bool ReadOnly = false;
    // Opens read-only without taking the file lock, to look at a table another program holds;
    // what is read may be mid-write.
    bool Snapshot = false;
    bool CreateIfNotFound = true;
    bool AutoFixRecCount = false;
    TCreateIndex CreateIndex = ciNotFound;  // applies to IndexList, which the program leaves empty
    std::vector<std::string> IndexList;
    bool ShowProgress = true;

    // Events (the data-set events the program handles, and the component's own).
    Handler BeforePost;
    Handler AfterPost;
    Handler BeforeRestore;
    Handler AfterRestore;
    std::function<void(const std::string& indexName, bool& allow)> OnBeforeMakeIndex;
    std::function<void(const std::string& indexName)> OnAfterMakeIndex;

    // Observers for data-aware controls: state changes, cursor moves, field changes in the buffer.
    int AddStateObserver(Observer observer);
    int AddScrollObserver(Observer observer);
    int AddDataObserver(Observer observer);
    void RemoveObserver(int id);
    void DisableControls();
    void EnableControls();  // notifies scroll observers once when the last disable ends

    // Opening and closing.
    bool Active() const { return file_.isOpen(); }
    void SetActive(bool active);
    // Creates a missing file from DbfFields when CreateIfNotFound; false only when that creation
    // failed (the notice handler has shown "Could not create ..."), the table then stays closed.
    // Otherwise true with the first visible record in natural order current (Eof when none).
    // Raises the open errors of the file (not found, sharing violation, not a table). Open on an
    // open table returns true and changes nothing.
    bool Open();
    // Cancels an edit, flushes and closes file and index; filter, while and order are forgotten.
    // Does nothing on a closed table.
    void Close();

    // Data-set operations.
    DataSetState State() const { return state_; }
    bool Modified() const { return modified_; }
    void Next() { Skip(1); }
    void Prior() { Skip(-1); }
    void MoveBy(int distance) { Skip(distance); }
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void ToggleDeleted();  // the navigator's delete button
    void Refresh() { Skip(0); }
    uint32_t GetBookmark() const { return recNo_; }
    void GotoBookmark(uint32_t bookmark) { Go(bookmark); }
    bool Bof() const { return bof_; }
    const FieldSchema& Fields() const { return file_.fields(); }
    int FieldCount() const { return static_cast<int>(file_.fields().size()); }

    // dBase-style commands.
    // Moves to the first visible record in the controlling order (of the while range, going back
    // from the current record, when a while condition is set). None: Eof and Bof, no record.
    void First();
    // Moves to the last visible record (of the while range). None: Eof and Bof, no record.
    void Last();
    // Moves n visible records (0: re-reads the current one). Past the end, or the end of the
    // while range, the last record reached stays current with Eof (Bof going back); an empty
    // while range gives Eof at once.
    void Skip(int n);
    bool Eof() const { return eof_; }
    // Records in the file, deleted and invisible ones included.
    uint32_t RecordCount();
    // The current record's number; count + 1 at Eof, 0 on an empty table.
    uint32_t RecNo();
    // Moves to record recNo whether visible or not, and clears an empty while range; a number
    // outside 1..count goes to Eof on the last visible record.
    void Go(uint32_t recNo);
    bool Deleted();
    // The name of field fieldNumber (from 1); empty outside 1..FieldCount().
    std::string Field(int fieldNumber);
    // Makes the first tag whose name begins with tagName the controlling order (blank: natural
    // order); the current record stays current. Returns true; never false.
    // REQUIRES: an index is open unless tagName is blank: else raises 221. No matching tag
    // raises 220.
    bool SetOrderToTag(const std::string& tagName);
    // The controlling tag's name; empty in natural order.
    std::string CurrentTag();
    // Seeks text as a key prefix in the controlling tag, past invisible records. True: that
    // record is current. False: Eof on the last visible record; also false for an empty text,
    // which moves nothing. REQUIRES: a controlling tag, else raises 254.
    bool Find(const std::string& text);
    // Only records the expression holds for are visible; blank clears it. The current record
    // stays when it passes, else Eof on the last visible record. A bad expression raises 220 and
    // leaves no filter.
    void SetFilterTo(const std::string& expression);
    // Forward movement stops (Eof) at the first record the expression fails; blank clears it.
    // When the current record fails it (or the table is at Eof) the range is empty: Eof until Go
    // or Find. A bad expression raises 220 and leaves no while condition. Does not move.
    void SetWhileTo(const std::string& expression);
    bool IsFilterOn() const { return filter_ != nullptr; }
    // Field reads of the record buffer. An unknown field name throws EDataSetError.
    std::string GetFieldText(const std::string& fieldName);
    std::string GetFieldText10(const std::string& fieldName);
    std::string GetFieldString(const std::string& fieldName);  // trailing blanks removed
    bool GetFieldBool(const std::string& fieldName);
    int32_t GetFieldInteger(const std::string& fieldName);
    double GetFieldFloat(const std::string& fieldName);
    DbfDate GetFieldDate(const std::string& fieldName);
    // Field writes into the record buffer only; they enter edit state first. An unknown field
    // name throws EDataSetError (the buffer and state unchanged).
    void PutFieldText(const std::string& fieldName, const std::string& value);
    void PutFieldBool(const std::string& fieldName, bool value);
    void PutFieldInteger(const std::string& fieldName, int32_t value);
    void PutFieldFloat(const std::string& fieldName, double value);
    void PutFieldDate(const std::string& fieldName, DbfDate value);
    // Blanks the record buffer in edit state; nothing is written.
    void ClearRecord();
    // Appends the buffer as a new record, which becomes current; keys are inserted into every
    // tag. No BeforePost/AfterPost. A failed write raises and leaves the file whole.
    void AppendRec();
    void AppendBlank();
    // Writes the buffer over the current record; keys follow. REQUIRES: a current record, else
    // raises 212.
    void ReplaceRec();
    // Marks the current record deleted / live in the file and the buffer; no current record or
    // Eof: nothing. Does not move, even when deleted records are hidden.
    void DeleteRec();
    void RecallRec();
    // Removes the deleted records and rebuilds the open index; record 1 is current afterwards (no
    // record when none is left). Returns true; never false. A write failure raises and leaves
    // the table as it was; a shared table that cannot be held exclusively raises 225.
    bool Pack();
    // Removes every record and rebuilds the open index (empty tags); no record is current.
    // Returns true; never false. Raises as Pack.
    bool Zap();
    // Writes the header's date and count (and the end mark after appends); does not move.
    void FlushDbf();
    // Builds indexFileName (blank: the table's name with extension MDX) with these tags; the
    // current record stays current, but an open index of the same file is closed first and the
    // order becomes natural. False only when OnBeforeMakeIndex vetoes (nothing built). Raises
    // the build's errors: a bad tag (too long, not parsed, wrong key length) before the old
    // file is touched; a failed write after it is removed, leaving no index file.
    bool MakeIndex(const TagDefinitions& tags, const std::string& indexFileName);
    // Opens the index file in natural order, replacing any open index; the current record stays.
    // Returns true; never false. A missing file raises 2, a damaged one 222 or 266.
    bool SetIndexTo(const std::string& indexFileName);
    // Rebuilds every tag of the open index and keeps the controlling tag; no index: nothing.
    void Reindex();
    // Appends every record of another table file (deleted ones with their mark); the last one
    // appended is current. Raises the other file's open errors before anything is appended.
    void AppendFrom(const std::string& tableFileName);
    // Creates an empty table file of this structure; does not move.
    void CopyStruTo(const std::string& tableFileName);
    // The stored bytes of a field (0: the deletion flag) of record recNo, untranslated; does not
    // move. A record outside 1..count raises 212, a field number outside 0..FieldCount() 220.
    std::string Peek(int fieldNumber, uint32_t recNo);
    // Writes stored bytes into a field of record recNo, cut or blank-padded to its width; the
    // buffer and the index keys are not updated. Raises as Peek.
    void Poke(const std::string& stored, int fieldNumber, uint32_t recNo);
    // The expression's value on the current record as text (blank fields and 0 at Eof). A bad
    // expression raises 220; an evaluation error (division by zero) 358.
    std::string Evaluate(const std::string& expression);

    // The current record in the memory code page (byte 0 is the deletion flag). The pointer
    // holds until the table moves or changes.
    const char* RecordBuffer() const { return file_.buffer(); }
    // The index open for the table, or null.
    MdxIndex* Index() { return index_.isOpen() ? &index_ : nullptr; }

private:
    // Inline, with checkBrowseMode: every move of a scan asks both.
    void requireOpen(const char* command) const
    {
        if (!file_.isOpen())
            failNotOpen(command);
    }
    [[noreturn]] void failNotOpen(const char* command) const;
    const FieldInfo& fieldNamed(const std::string& fieldName) const;
    RecordContext context();
    std::filesystem::path indexPathFor(const std::string& indexFileName) const;
    void reopenIfActive(const std::function<void()>& change);
    void openIndexFromFlag();

    // Navigation (TTzDbfNavigation.cpp).
    bool visible();
    bool inWhileRange();
    void load(uint32_t recNo);
    bool stepNatural(int direction);
    bool stepIndexed(int direction);
    bool step(int direction);
    bool moveToVisible(int direction);
    void placeCursor();
    void goEmpty();
    void goEof();
    // Inline: a scan's every step asks, and nothing listens to most of them.
    void afterMove()
    {
        if (controlsDisabled_ == 0 && !scrollObservers_.empty())
            notify(scrollObservers_);
    }
    bool positionAt(bool fromEnd);
    std::vector<unsigned char> searchKey(const std::string& text, std::size_t& compareLength,
                                         std::size_t& matchLength);

    // Editing (TTzDbfEditing.cpp).
    void checkBrowseMode()
    {
        if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
            leaveEditing();
    }
    void leaveEditing();
    void beginEdit();
    void setState(DataSetState state);
    void writeBuffer(bool append);
    void insertKeys(uint32_t recNo);
    void replaceKeys(uint32_t recNo, const char* oldRecord);
    void fieldChanged();
    void notify(std::vector<std::pair<int, Observer>>& observers);
    TagDefinitions openTagDefinitions() const;

    std::string name_;
    std::string fileName_;
    bool hideDeleted_ = false;
    bool exclusive_ = false;

    DbfFile file_;
    MdxIndex index_;
    int tag_ = -1;
    std::unique_ptr<MdxCursor> cursor_;
    std::vector<unsigned char> currentKey_;
    std::unique_ptr<Expression> filter_;
    std::unique_ptr<Expression> while_;
    bool whileEmpty_ = false;

    DataSetState state_ = DataSetState::Inactive;
    uint32_t recNo_ = 0;
    uint32_t insertReturn_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    bool modified_ = false;
    bool detachedBuffer_ = false;  // the buffer was blanked for a new record, not the current one
    std::vector<char> oldRecord_;

    int nextObserverId_ = 1;
    int controlsDisabled_ = 0;
    std::vector<std::pair<int, Observer>> stateObservers_;
    std::vector<std::pair<int, Observer>> scrollObservers_;
    std::vector<std::pair<int, Observer>> dataObservers_;
};

}  // namespace vardel
