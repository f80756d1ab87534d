// Cursor movement of the table component: natural or tag order, hidden deleted records, the
// filter and the while range.

#include "TTzDbf.h"

#include "KeyEncoding.h"
#include "NumberText.h"
#include "TableError.h"

#include <cstring>

namespace vardel {

namespace {

bool isTrue(const Value& value)
{
    // Only a logical true counts; a result of any other type counts as false.
    return value.type == ValueType::Logical && value.logical;
}

}  // namespace

void TTzDbf::load(uint32_t recNo)
{
    file_.readRecord(recNo);
    recNo_ = recNo;
}

bool TTzDbf::visible()
{
    if (hideDeleted_ && file_.record()[0] == kDeletedFlag)
        return false;
    // A record is visible when it is not a hidden deleted record and the filter, if any, yields
    // true.
    return !filter_ || isTrue(filter_->evaluate(RecordContext{file_.record(), recNo_, false}));
}

bool TTzDbf::inWhileRange()
{
    return !while_ || isTrue(while_->evaluate(RecordContext{file_.record(), recNo_, false}));
}

// Puts the tag cursor on the current record after the index changed or the record moved.
void TTzDbf::placeCursor()
{
    // Nothing to do when the cursor is valid, not stale and already on the record.
    if (cursor_->valid() && !cursor_->stale() && cursor_->recNo() == recNo_)
        return;
    // The exact entry is sought by key and record number; failing that, or with no key, the cursor
    // seeks by key alone.
    if (currentKey_.empty() || !cursor_->seekEntry(currentKey_.data(), recNo_))
        cursor_->seek(currentKey_.data(), currentKey_.size());
}

bool TTzDbf::stepNatural(int direction)
{
    // Signed 64-bit arithmetic keeps record 0 minus one, or the largest record number plus one,
    // from wrapping.
    int64_t candidate = int64_t{recNo_} + direction;
    if (candidate < 1 || candidate > int64_t{file_.recordCount()})
        return false;
    load(static_cast<uint32_t>(candidate));
    return true;
}

bool TTzDbf::stepIndexed(int direction)
{
    if (!currentKey_.empty()) {
        placeCursor();
        bool onRecord = cursor_->valid() && cursor_->recNo() == recNo_;
        // A record missing from the tag (FOR condition) leaves the cursor on the next entry.
        bool moved =
            direction > 0 ? (onRecord ? cursor_->next() : cursor_->valid()) : cursor_->prev();
        if (!moved)
            return false;
    } else if (!(direction > 0 ? cursor_->first() : cursor_->last())) {
        return false;
    }
    load(cursor_->recNo());
    // The key is kept so the next step can find the cursor again.
    currentKey_.assign(cursor_->key(), cursor_->key() + index_.keyLength(tag_));
    return true;
}

bool TTzDbf::step(int direction)
{
    return tag_ < 0 ? stepNatural(direction) : stepIndexed(direction);
}

// From the loaded record, moves in `direction` until a visible one; false when none is left.
bool TTzDbf::moveToVisible(int direction)
{
    // When the order runs out, the last record stepped to stays loaded and false is returned.
    while (!visible()) {
        if (!step(direction))
            return false;
    }
    return true;
}

// Loads the first (or last) record in the controlling order, then the nearest visible one.
bool TTzDbf::positionAt(bool fromEnd)
{
    uint32_t count = file_.recordCount();
    if (count == 0)
        return false;
    if (tag_ < 0) {
        load(fromEnd ? count : 1);
    } else {
        // In tag order a tag without entries gives false even if the table has records.
        if (!(fromEnd ? cursor_->last() : cursor_->first()))
            return false;
        load(cursor_->recNo());
        currentKey_.assign(cursor_->key(), cursor_->key() + index_.keyLength(tag_));
    }
    // The search for a visible record moves inward from the end just loaded.
    return moveToVisible(fromEnd ? -1 : 1);
}

void TTzDbf::goEmpty()
{
    recNo_ = 0;
    currentKey_.clear();
    std::memset(file_.buffer(), ' ', file_.recordLength());
    eof_ = bof_ = true;
}

// End of file: the last visible record stays in the buffer, as the data set shows it.
void TTzDbf::goEof()
{
    // With no visible record at all the position becomes empty.
    if (!positionAt(true)) {
        goEmpty();
        return;
    }
    eof_ = true;
    bof_ = false;
}

void TTzDbf::First()
{
    requireOpen("First");
    checkBrowseMode();
    if (while_) {
        // Back from the current record to the first record of the range.
        if (whileEmpty_ || eof_ || recNo_ == 0) {
            eof_ = true;
            afterMove();
            return;
        }
        uint32_t good = recNo_;
        std::vector<unsigned char> goodKey = currentKey_;
        while (step(-1)) {
            if (!visible())
                continue;
            if (!inWhileRange())
                break;
            good = recNo_;
            goodKey = currentKey_;
        }
        // The last step left an out-of-range or unreachable record loaded, so the last good one is
        // restored.
        load(good);
        currentKey_ = goodKey;
        eof_ = false;
        bof_ = true;
        afterMove();
        return;
    }
    if (positionAt(false)) {
        eof_ = false;
        bof_ = true;
    } else {
        goEmpty();
    }
    afterMove();
}

void TTzDbf::Last()
{
    requireOpen("Last");
    checkBrowseMode();
    if (while_) {
        if (whileEmpty_ || eof_ || recNo_ == 0) {
            eof_ = true;
            afterMove();
            return;
        }
        // Skip restores the last in-range record when it sets eof, so clearing eof afterwards
        // leaves that record current.
        Skip(1);
        while (!eof_)
            Skip(1);
        eof_ = false;
        afterMove();
        return;
    }
    if (positionAt(true)) {
        eof_ = bof_ = false;
    } else {
        goEmpty();
    }
    afterMove();
}

void TTzDbf::Skip(int n)
{
    requireOpen("Skip");
    checkBrowseMode();
    // With no current record there is nothing to move from.
    if (recNo_ == 0) {
        afterMove();
        return;
    }
    if (n == 0) {
        // Skip(0) rereads the current record from disk.
        load(recNo_);
        afterMove();
        return;
    }
    if (whileEmpty_) {
        eof_ = true;
        afterMove();
        return;
    }
    const int direction = n > 0 ? 1 : -1;
    std::vector<unsigned char> goodKey;
    // Each unit of n is one move to the next visible record, and that record must also be in the
    // while range. For example, Skip(3) with only one more record in range moves once, then fails
    // on the second move, restores that record and sets eof.
    for (int moved = 0; moved != n; moved += direction) {
        uint32_t good = recNo_;
        if (tag_ >= 0)
            goodKey = currentKey_;
        bool found = false;
        while (step(direction)) {
            if (!visible())
                continue;
            found = inWhileRange();
            break;
        }
        if (!found) {
            // The last good record and key are restored so a later move resumes from them; eof is
            // set going forward and bof going back.
            load(good);
            if (tag_ >= 0)
                currentKey_ = goodKey;
            (direction > 0 ? eof_ : bof_) = true;
            afterMove();
            return;
        }
        eof_ = bof_ = false;
    }
    afterMove();
}

void TTzDbf::Go(uint32_t recNo)
{
    requireOpen("Go");
    checkBrowseMode();
    if (recNo < 1 || recNo > file_.recordCount()) {
        // An out-of-range number ends at end of file, with the last visible record in the buffer.
        goEof();
        afterMove();
        return;
    }
    load(recNo);
    // Go clears an empty while range and checks neither visibility nor the range.
    whileEmpty_ = false;
    eof_ = bof_ = false;
    if (tag_ >= 0) {
        currentKey_.resize(static_cast<std::size_t>(index_.keyLength(tag_)));
        index_.computeKey(tag_, RecordContext{file_.record(), recNo_, false}, currentKey_.data());
    }
    afterMove();
}

bool TTzDbf::SetOrderToTag(const std::string& tagName)
{
    requireOpen("SetOrderToTag");
    checkBrowseMode();
    std::size_t begin = tagName.find_first_not_of(' ');
    // A blank or empty tag name returns to natural order.
    if (begin == std::string::npos) {
        tag_ = -1;
        cursor_.reset();
        currentKey_.clear();
        return true;
    }
    if (!index_.isOpen())
        raiseTableError(err::kIndexNotOpen,
                        "Index not open. (DBF=" + file_.name() + ") [SetOrderToTag]");
    int found = index_.findTag(tagName);
    if (found < 0)
        raiseTableError(err::kInvalidParameter,
                        "Invalid Index Order Specified: SET_ORDER_TO. [SetOrderToTag(" + tagName +
                            ")] (DBF=" + file_.name() + ")");
    tag_ = found;
    cursor_ = std::make_unique<MdxCursor>(index_, tag_);
    currentKey_.clear();
    if (recNo_ != 0) {
        // The cursor stays on the current record, found by its stored key.
        std::vector<char> stored(file_.recordLength());
        // The key is computed from the record as stored on disk, not from the buffer.
        file_.readRecordInto(recNo_, stored.data());
        currentKey_.resize(static_cast<std::size_t>(index_.keyLength(tag_)));
        index_.computeKey(tag_, RecordContext{stored.data(), recNo_, false}, currentKey_.data());
    }
    return true;
}

std::string TTzDbf::CurrentTag()
{
    requireOpen("CurrentTag");
    return tag_ < 0 ? std::string() : index_.tag(tag_).entry.name;
}

// The bytes Find seeks: the text in the storage code page. A descending character tag is padded
// with 0xFE so the seek lands on the first key in tag order that begins with the text.
std::vector<unsigned char> TTzDbf::searchKey(const std::string& text, std::size_t& compareLength,
                                             std::size_t& matchLength)
{
    const MdxIndex::Tag& tag = index_.tag(tag_);
    const auto keyLength = static_cast<std::size_t>(tag.header.keyLength);
    std::vector<unsigned char> key;
    if (tag.header.keyType != 'C') {
        Value value;
        // For date and numeric tags the text is parsed both ways, the key type picks which value
        // is encoded, and the whole key is compared.
        value.type = tag.header.keyType == 'D' ? ValueType::Date : ValueType::Number;
        value.number = parseStoredNumber(text);
        value.date = DbfDate::fromText(text);
        key.resize(keyLength);
        encodeKey(value, nullptr, key.data(), static_cast<int>(keyLength));
        compareLength = matchLength = keyLength;
        return key;
    }
    // Character keys use at most 100 characters of the text, cut to the key length.
    std::string stored = text.substr(0, std::min<std::size_t>(100, keyLength));
    if (file_.translator())
        stored = file_.translator()->toStorage(stored);
    key.assign(stored.begin(), stored.end());
    matchLength = key.size();
    compareLength = key.size();
    if (tag.header.descending) {
        key.resize(keyLength, 0xFE);
        compareLength = keyLength;
    }
    return key;
}

bool TTzDbf::Find(const std::string& text)
{
    requireOpen("Find");
    checkBrowseMode();
    if (tag_ < 0)
        raiseTableError(err::kInternal,
                        "Cannot use Find() with index order 0 (natural order) [Find]");
    // Empty text finds nothing, and the position does not change.
    if (text.empty())
        return false;
    std::size_t compareLength = 0;
    std::size_t matchLength = 0;
    std::vector<unsigned char> key = searchKey(text, compareLength, matchLength);
    bool valid = cursor_->seek(key.data(), compareLength);
    // Invisible records after the seek point are passed over.
    while (valid) {
        load(cursor_->recNo());
        if (visible())
            break;
        valid = cursor_->next();
    }
    // The match is on the first matchLength bytes; for example, "SM" on an ascending tag compares
    // 2 bytes. A miss ends at end of file.
    if (valid && std::memcmp(cursor_->key(), key.data(), matchLength) == 0) {
        currentKey_.assign(cursor_->key(), cursor_->key() + index_.keyLength(tag_));
        eof_ = bof_ = false;
        whileEmpty_ = false;
        afterMove();
        return true;
    }
    goEof();
    afterMove();
    return false;
}

void TTzDbf::SetFilterTo(const std::string& expression)
{
    requireOpen("SetFilterTo");
    checkBrowseMode();
    // A blank expression removes the filter and leaves the position as it is.
    if (expression.find_first_not_of(' ') == std::string::npos) {
        filter_.reset();
        return;
    }
    try {
        filter_ = Expression::parse(expression, file_.fields());
    } catch (const ExpressionError&) {
        // No filter stays active after a parse failure.
        filter_.reset();
        raiseTableError(err::kInvalidParameter,
                        "Invalid expression: " + expression + " [SetFilterTo]");
    }
    // If there is no current record or it fails the new filter, the position moves to end of file.
    if (recNo_ == 0 || !visible()) {
        goEof();
        afterMove();
    }
}

void TTzDbf::SetWhileTo(const std::string& expression)
{
    requireOpen("SetWhileTo");
    checkBrowseMode();
    // A new range, or the removal of one, first clears the empty flag.
    whileEmpty_ = false;
    if (expression.find_first_not_of(' ') == std::string::npos) {
        while_.reset();
        return;
    }
    try {
        while_ = Expression::parse(expression, file_.fields());
    } catch (const ExpressionError&) {
        while_.reset();
        raiseTableError(err::kInvalidParameter,
                        "Invalid expression: " + expression + " [SetWhileTo]");
    }
    // A range that does not hold on the current record (after a failed Find) is empty.
    if (eof_ || recNo_ == 0 || !inWhileRange()) {
        whileEmpty_ = true;
        eof_ = true;
    }
}

}  // namespace vardel
