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
// states, and the dBase-style commands. Every dBase-style command on a closed table raises 1103
// "Database is not open [<Name>.<command>]".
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
    // Creates a missing file from DbfFields when CreateIfNotFound; false when it could not.
    bool Open();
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
    void First();
    void Last();
    void Skip(int n);
    bool Eof() const { return eof_; }
    uint32_t RecordCount();
    uint32_t RecNo();
    void Go(uint32_t recNo);
    bool Deleted();
    std::string Field(int fieldNumber);
    bool SetOrderToTag(const std::string& tagName);
    std::string CurrentTag();
    bool Find(const std::string& text);
    void SetFilterTo(const std::string& expression);
    void SetWhileTo(const std::string& expression);
    bool IsFilterOn() const { return filter_ != nullptr; }
    std::string GetFieldText(const std::string& fieldName);
    std::string GetFieldText10(const std::string& fieldName);
    std::string GetFieldString(const std::string& fieldName);  // trailing blanks removed
    bool GetFieldBool(const std::string& fieldName);
    int32_t GetFieldInteger(const std::string& fieldName);
    double GetFieldFloat(const std::string& fieldName);
    DbfDate GetFieldDate(const std::string& fieldName);
    void PutFieldText(const std::string& fieldName, const std::string& value);
    void PutFieldBool(const std::string& fieldName, bool value);
    void PutFieldInteger(const std::string& fieldName, int32_t value);
    void PutFieldFloat(const std::string& fieldName, double value);
    void PutFieldDate(const std::string& fieldName, DbfDate value);
    void ClearRecord();
    void AppendRec();
    void AppendBlank();
    void ReplaceRec();
    void DeleteRec();
    void RecallRec();
    bool Pack();
    bool Zap();
    void FlushDbf();
    bool MakeIndex(const TagDefinitions& tags, const std::string& indexFileName);
    bool SetIndexTo(const std::string& indexFileName);
    void Reindex();
    void AppendFrom(const std::string& tableFileName);
    void CopyStruTo(const std::string& tableFileName);
    std::string Peek(int fieldNumber, uint32_t recNo);
    void Poke(const std::string& stored, int fieldNumber, uint32_t recNo);
    std::string Evaluate(const std::string& expression);

    // The record buffer in the memory code page (byte 0 is the deletion flag).
    const char* RecordBuffer() const { return file_.buffer(); }
    // The index open for the table, or null.
    MdxIndex* Index() { return index_.isOpen() ? &index_ : nullptr; }

private:
    void requireOpen(const char* command) const;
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
    void afterMove();
    bool positionAt(bool fromEnd);
    std::vector<unsigned char> searchKey(const std::string& text, std::size_t& compareLength,
                                         std::size_t& matchLength);

    // Editing (TTzDbfEditing.cpp).
    void checkBrowseMode();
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
