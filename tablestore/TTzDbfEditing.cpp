// The data-set states of the table component and every write: posting, the direct dBase-style
// commands and the index keys that follow each record.

#include "TTzDbf.h"

#include "FieldCodec.h"
#include "TableError.h"

#include <cstring>

namespace vardel {

// Leaving edit or insert state by moving: changes made through the data set are posted, as the
// data set does; a buffer blanked for a new record (ClearRecord) is dropped rather than written
// over the record the cursor is on.
void TTzDbf::leaveEditing()
{
    if (detachedBuffer_ || !modified_)
        Cancel();
    else
        Post();
}

void TTzDbf::beginEdit()
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    // With no current record, or at end of file, the buffer does not belong to a record, so Post
    // appends it instead of overwriting.
    detachedBuffer_ = recNo_ == 0 || eof_;
    modified_ = false;
    setState(DataSetState::Edit);
}

void TTzDbf::Edit()
{
    requireOpen("Edit");
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    // Editing with no current record starts a new one instead.
    if (recNo_ == 0) {
        Append();
        return;
    }
    // At end of file the last visible record is in the buffer, so it becomes the one edited; load
    // rereads it from disk, dropping unposted changes.
    if (eof_)
        eof_ = false;
    load(recNo_);
    beginEdit();
}

void TTzDbf::Insert()
{
    // New records are only ever added at the end, so Insert is the same as Append.
    Append();
}

void TTzDbf::Append()
{
    requireOpen("Append");
    checkBrowseMode();
    // The record to return to if the insert is cancelled.
    insertReturn_ = recNo_;
    std::memset(file_.buffer(), ' ', file_.recordLength());
    modified_ = false;
    detachedBuffer_ = false;
    setState(DataSetState::Insert);
    fieldChanged();
}

void TTzDbf::Post()
{
    requireOpen("Post");
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    if (BeforePost)
        BeforePost(*this);
    // An insert or a detached buffer is appended; otherwise the buffer overwrites the current
    // record.
    writeBuffer(state_ == DataSetState::Insert || detachedBuffer_);
    modified_ = false;
    detachedBuffer_ = false;
    setState(DataSetState::Browse);
    if (AfterPost)
        AfterPost(*this);
    afterMove();
}

void TTzDbf::Cancel()
{
    requireOpen("Cancel");
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    // Cancelling an insert returns to the record that was current before Append; if that number is
    // 0 or past the end, the position becomes empty.
    uint32_t back = state_ == DataSetState::Insert ? insertReturn_ : recNo_;
    modified_ = false;
    detachedBuffer_ = false;
    setState(DataSetState::Browse);
    if (back != 0 && back <= file_.recordCount())
        load(back);
    else
        goEmpty();
    fieldChanged();
    afterMove();
}

void TTzDbf::Delete()
{
    requireOpen("Delete");
    // A pending edit is cancelled, not posted, before the record is deleted.
    if (state_ == DataSetState::Insert || state_ == DataSetState::Edit)
        Cancel();
    if (recNo_ == 0 || eof_)
        return;
    DeleteRec();
    // With deleted records hidden, the cursor moves on to the next visible record, or to end of
    // file if none follows.
    if (hideDeleted_ && !moveToVisible(1))
        goEof();
    afterMove();
}

void TTzDbf::ToggleDeleted()
{
    requireOpen("ToggleDeleted");
    if (recNo_ == 0)
        return;
    // A live record is deleted through Delete; a deleted one is recalled between the restore
    // events.
    if (!Deleted()) {
        Delete();
        return;
    }
    if (BeforeRestore)
        BeforeRestore(*this);
    RecallRec();
    if (AfterRestore)
        AfterRestore(*this);
    afterMove();
}

void TTzDbf::ClearRecord()
{
    requireOpen("ClearRecord");
    // From Browse the state becomes Edit, while an Insert stays Insert; because the buffer is
    // marked detached, leaveEditing drops it, and only Post or AppendRec append it.
    if (state_ == DataSetState::Browse)
        setState(DataSetState::Edit);
    std::memset(file_.buffer(), ' ', file_.recordLength());
    detachedBuffer_ = true;
    modified_ = true;
    fieldChanged();
}

void TTzDbf::AppendRec()
{
    requireOpen("AppendRec");
    // Appends the buffer in any state, without BeforePost or AfterPost.
    writeBuffer(true);
    modified_ = false;
    detachedBuffer_ = false;
    setState(DataSetState::Browse);
    afterMove();
}

void TTzDbf::AppendBlank()
{
    ClearRecord();
    AppendRec();
}

void TTzDbf::ReplaceRec()
{
    requireOpen("ReplaceRec");
    // Without a current record there is nothing to overwrite, so this raises an error.
    if (recNo_ == 0)
        raiseTableError(err::kBeyondRange,
                        "No current record in " + file_.name() + " [ReplaceRec]");
    writeBuffer(false);
    modified_ = false;
    detachedBuffer_ = false;
    setState(DataSetState::Browse);
    afterMove();
}

void TTzDbf::DeleteRec()
{
    requireOpen("DeleteRec");
    if (recNo_ == 0 || eof_)
        return;
    // Only the flag byte changes, on disk and in the buffer; index keys are not touched.
    file_.poke(std::string(1, kDeletedFlag), 0, recNo_);
    file_.buffer()[0] = kDeletedFlag;
}

void TTzDbf::RecallRec()
{
    requireOpen("RecallRec");
    if (recNo_ == 0 || eof_)
        return;
    file_.poke(std::string(1, kLiveFlag), 0, recNo_);
    file_.buffer()[0] = kLiveFlag;
}

void TTzDbf::FlushDbf()
{
    requireOpen("FlushDbf");
    file_.flush();
}

// Writes the buffer as a new record or over the current one; the index keys follow.
void TTzDbf::writeBuffer(bool append)
{
    if (append) {
        uint32_t n = file_.writeRecord(file_.recordCount() + 1);
        recNo_ = n;
        insertKeys(n);
    } else {
        // The old stored record is read before it is overwritten, so replaceKeys can compare its
        // keys with the new ones.
        oldRecord_.resize(file_.recordLength());
        file_.readRecordInto(recNo_, oldRecord_.data());
        file_.writeRecord(recNo_);
        replaceKeys(recNo_, oldRecord_.data());
    }
    eof_ = bof_ = false;
    whileEmpty_ = false;
    // The current key is recomputed from the written buffer so tag-order steps resume from this
    // record.
    if (tag_ >= 0) {
        currentKey_.resize(static_cast<std::size_t>(index_.keyLength(tag_)));
        index_.computeKey(tag_, RecordContext{file_.buffer(), recNo_, false}, currentKey_.data());
    }
}

void TTzDbf::insertKeys(uint32_t recNo)
{
    if (!index_.isOpen())
        return;
    unsigned char key[mdx::kMaxKeyLength];
    RecordContext record{file_.buffer(), recNo, false};
    for (int t = 0; t < index_.tagCount(); ++t) {
        // A tag whose FOR condition excludes the record gets no key.
        if (!index_.indexes(t, record))
            continue;
        index_.computeKey(t, record, key);
        index_.insertKey(t, key, recNo);
    }
}

void TTzDbf::replaceKeys(uint32_t recNo, const char* oldRecord)
{
    if (!index_.isOpen())
        return;
    unsigned char oldKey[mdx::kMaxKeyLength];
    unsigned char newKey[mdx::kMaxKeyLength];
    RecordContext before{oldRecord, recNo, false};
    RecordContext after{file_.buffer(), recNo, false};
    for (int t = 0; t < index_.tagCount(); ++t) {
        const auto length = static_cast<std::size_t>(index_.keyLength(t));
        bool wasIn = index_.indexes(t, before);
        if (wasIn)
            index_.computeKey(t, before, oldKey);
        bool isIn = index_.indexes(t, after);
        if (isIn)
            index_.computeKey(t, after, newKey);
        // A record that stays in the tag under the same key needs no change.
        if (wasIn && isIn && std::memcmp(oldKey, newKey, length) == 0)
            continue;
        // The old key must be found in the tag; if it is missing, an error is raised.
        if (wasIn && !index_.removeKey(t, oldKey, recNo))
            raiseTableError(err::kBeyondRange,
                            "Record with key: \"" +
                                std::string(reinterpret_cast<char*>(oldKey), length) +
                                "\" not in index: " + index_.name() +
                                " [tag: " + index_.tag(t).entry.name + "]" + ". [SoftSyncIndex]");
        if (isIn)
            index_.insertKey(t, newKey, recNo);
    }
}

}  // namespace vardel
