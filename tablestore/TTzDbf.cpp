/*
 * Implements opening, closing and the property, field and observer commands of TTzDbf. Setters
 * that change the file name or the sharing mode close the table, apply the change and reopen it,
 * so filter, while condition and order are forgotten. Field reads decode the record buffer through
 * field_codec; field writes look the field up, enter edit state, mark the buffer modified and
 * notify data observers. Observers sit in three lists that share one id counter, and every
 * notification is dropped while DisableControls is in effect.
 */
#include "TTzDbf.h"

#include "FieldCodec.h"
#include "MdxBuilder.h"
#include "TableError.h"

#include <cstdio>

namespace vardel {

namespace {

// Used until setTableNoticeHandler installs another; writes the message and a newline to stderr.
void defaultNotice(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
}

// One handler serves every table in the process; it is never null, since the setter substitutes
// the default for null.
TableNoticeHandler g_notice = &defaultNotice;

std::string trimmedName(const std::string& text)
{
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    // Only spaces are trimmed, at both ends: "  a b " gives "a b", and an all-blank name gives an
    // empty string.
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

void setTableNoticeHandler(TableNoticeHandler handler)
{
    g_notice = handler ? handler : &defaultNotice;
}

TTzDbf::TTzDbf(std::string name) : name_(std::move(name)) {}

TTzDbf::~TTzDbf()
{
    // Observers may already be gone; a table being destroyed tells no one.
    stateObservers_.clear();
    scrollObservers_.clear();
    dataObservers_.clear();
    if (!Active())
        return;
    try {
        // With reporting off, an error from Close arrives as an exception, which the catch
        // swallows instead of ending the program.
        ReportingOff quiet;
        Close();
    } catch (const std::exception&) {
        // Nothing can be reported from a destructor; Close is called explicitly where it matters.
    }
}

void TTzDbf::failNotOpen(const char* command) const
{
    // For a table named TzDbf and the command RecNo, the message is "Database is not open
    // [TzDbf.RecNo]".
    raiseTableError(err::kInvalidOperation, "Database is not open [" + name_ + "." + command + "]");
}

// The change runs while the table is closed; reopening goes through Open again, which makes the
// first visible record current.
void TTzDbf::reopenIfActive(const std::function<void()>& change)
{
    bool wasActive = Active();
    if (wasActive)
        Close();
    change();
    if (wasActive)
        Open();
}

void TTzDbf::SetDbfFileName(const std::string& fileName)
{
    std::string name = trimmedName(fileName);
    // .DBF is added only to a nonblank name that has no extension and does not end in a point:
    // "orders" becomes "orders.DBF", while "orders.txt" stays as it is.
    if (!name.empty() && name.back() != '.' && std::filesystem::path(name).extension().empty())
        name += ".DBF";
    reopenIfActive([&] { fileName_ = name; });
}

void TTzDbf::SetExclusive(bool exclusive)
{
    if (exclusive == exclusive_)
        return;
    reopenIfActive([&] { exclusive_ = exclusive; });
}

void TTzDbf::SetHideDeletedRecs(bool hide)
{
    hideDeleted_ = hide;
    if (!Active() || recNo_ == 0)
        return;
    // Pending edits are left first. The current record is then re-read, and if it is not visible
    // and moveToVisible(1) finds nothing, the table goes to Eof.
    checkBrowseMode();
    load(recNo_);
    if (!visible() && !moveToVisible(1))
        goEof();
    afterMove();
}

void TTzDbf::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

bool TTzDbf::Open()
{
    if (Active())
        return true;
    FileSystem& fs = FileSystem::current();
    // A file is created only when it is named and missing. With reporting off, a failure arrives
    // as ETableError and becomes a notice and a false result instead of a raised error.
    if (CreateIfNotFound && !fileName_.empty() && !fs.exists(fileName_)) {
        try {
            ReportingOff quiet;
            DbfFile::create(fileName_, DbfFields);
        } catch (const ETableError&) {
            g_notice("Could not create \"" + fileName_ + "\"");
            return false;
        }
    }
    DbfFile::OpenOptions options;
    options.exclusive = exclusive_;
    options.readOnly = ReadOnly;
    options.autoFixRecCount = AutoFixRecCount;
    options.snapshot = Snapshot;
    // OEM tables get the standard translator; ANSI tables are read untranslated.
    options.translator = tableLanguage == tlOem ? &CodePageTranslator::standard() : nullptr;
    file_.open(fileName_, options);
    setState(DataSetState::Browse);
    openIndexFromFlag();
    First();
    return true;
}

void TTzDbf::openIndexFromFlag()
{
    // Only a file another program wrote can carry the flag; the program's own never do.
    if (file_.prologue().productionIndex != 0 && FileSystem::current().exists(indexPathFor("")))
        SetIndexTo("");
}

void TTzDbf::Close()
{
    if (!Active())
        return;
    // An unposted edit is discarded, not posted.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        Cancel();
    cursor_.reset();
    index_.close();
    // Reset to what a closed table reports: no tag, no record, Eof and Bof.
    tag_ = -1;
    filter_.reset();
    while_.reset();
    whileEmpty_ = false;
    recNo_ = 0;
    eof_ = bof_ = true;
    file_.close();
    setState(DataSetState::Inactive);
}

const FieldInfo& TTzDbf::fieldNamed(const std::string& fieldName) const
{
    int at = findField(file_.fields(), fieldName);
    // A wrong field name is a data-set error, not a table error, so it never goes through
    // raiseTableError.
    if (at < 0)
        throw EDataSetError("Field '" + fieldName + "' not found");
    return file_.fields()[static_cast<std::size_t>(at)];
}

RecordContext TTzDbf::context()
{
    // At Eof or with no record, expressions see the record number count + 1 and the end flag: with
    // 10 records that number is 11.
    bool atEnd = eof_ || recNo_ == 0;
    return RecordContext{file_.record(), atEnd ? file_.recordCount() + 1 : recNo_, atEnd};
}

std::filesystem::path TTzDbf::indexPathFor(const std::string& indexFileName) const
{
    std::filesystem::path table(fileName_);
    std::string tableExtension = table.extension().string();
    // The index extension's case follows the last character of the table's extension: "a.DBF"
    // gives ".MDX", while "a.dbf" or no extension gives ".mdx".
    bool upper =
        !tableExtension.empty() && std::isupper(static_cast<unsigned char>(tableExtension.back()));
    std::string mdx = upper ? ".MDX" : ".mdx";
    std::string name = trimmedName(indexFileName);
    // A blank name gives the table's path with its extension replaced; a name without an extension
    // gets the suffix appended, and any other name is used as given.
    if (name.empty())
        return table.replace_extension(mdx);
    std::filesystem::path path(name);
    if (path.extension().empty())
        path += mdx;
    return path;
}

uint32_t TTzDbf::RecordCount()
{
    requireOpen("RecordCount");
    return file_.recordCount();
}

uint32_t TTzDbf::RecNo()
{
    requireOpen("RecNo");
    // Only in Browse state does Eof report count + 1; in edit or insert state the stored number is
    // returned.
    if (eof_ && recNo_ != 0 && state_ == DataSetState::Browse)
        return file_.recordCount() + 1;
    return recNo_;
}

bool TTzDbf::Deleted()
{
    requireOpen("Deleted");
    // Read from the flag byte of the record buffer; with no record the answer is false.
    return recNo_ != 0 && file_.record()[0] == kDeletedFlag;
}

std::string TTzDbf::Field(int fieldNumber)
{
    requireOpen("Field");
    if (fieldNumber < 1 || fieldNumber > FieldCount())
        return std::string();
    return file_.fields()[static_cast<std::size_t>(fieldNumber - 1)].name;
}

std::string TTzDbf::GetFieldText(const std::string& fieldName)
{
    requireOpen("GetFieldText");
    return field_codec::getFieldText(file_.record(), fieldNamed(fieldName));
}

std::string TTzDbf::GetFieldText10(const std::string& fieldName)
{
    return GetFieldText(fieldName).substr(0, 10);
}

std::string TTzDbf::GetFieldString(const std::string& fieldName)
{
    requireOpen("GetFieldString");
    return field_codec::getString(file_.record(), fieldNamed(fieldName));
}

bool TTzDbf::GetFieldBool(const std::string& fieldName)
{
    requireOpen("GetFieldBool");
    return field_codec::getBool(file_.record(), fieldNamed(fieldName));
}

int32_t TTzDbf::GetFieldInteger(const std::string& fieldName)
{
    requireOpen("GetFieldInteger");
    return field_codec::getInteger(file_.record(), fieldNamed(fieldName));
}

double TTzDbf::GetFieldFloat(const std::string& fieldName)
{
    requireOpen("GetFieldFloat");
    return field_codec::getNumber(file_.record(), fieldNamed(fieldName));
}

DbfDate TTzDbf::GetFieldDate(const std::string& fieldName)
{
    requireOpen("GetFieldDate");
    return field_codec::getDate(file_.record(), fieldNamed(fieldName));
}

void TTzDbf::PutFieldText(const std::string& fieldName, const std::string& value)
{
    requireOpen("PutFieldText");
    // The field is looked up before beginEdit, so an unknown name throws with state and buffer
    // untouched.
    const FieldInfo& field = fieldNamed(fieldName);
    beginEdit();
    modified_ = true;
    field_codec::putText(file_.buffer(), field, value);
    fieldChanged();
}

void TTzDbf::PutFieldBool(const std::string& fieldName, bool value)
{
    requireOpen("PutFieldBool");
    const FieldInfo& field = fieldNamed(fieldName);
    beginEdit();
    modified_ = true;
    field_codec::putBool(file_.buffer(), field, value);
    fieldChanged();
}

void TTzDbf::PutFieldInteger(const std::string& fieldName, int32_t value)
{
    requireOpen("PutFieldInteger");
    const FieldInfo& field = fieldNamed(fieldName);
    beginEdit();
    modified_ = true;
    field_codec::putNumber(file_.buffer(), field, value);
    fieldChanged();
}

void TTzDbf::PutFieldFloat(const std::string& fieldName, double value)
{
    requireOpen("PutFieldFloat");
    const FieldInfo& field = fieldNamed(fieldName);
    beginEdit();
    modified_ = true;
    field_codec::putNumber(file_.buffer(), field, value);
    fieldChanged();
}

void TTzDbf::PutFieldDate(const std::string& fieldName, DbfDate value)
{
    requireOpen("PutFieldDate");
    const FieldInfo& field = fieldNamed(fieldName);
    beginEdit();
    modified_ = true;
    field_codec::putDate(file_.buffer(), field, value);
    fieldChanged();
}

std::string TTzDbf::Evaluate(const std::string& expression)
{
    requireOpen("Evaluate");
    std::unique_ptr<Expression> parsed;
    try {
        parsed = Expression::parse(expression, file_.fields());
    } catch (const ExpressionError& e) {
        // A parse error becomes an invalid-parameter table error that names the expression.
        raiseTableError(err::kInvalidParameter,
                        "Invalid expression: " + expression + " [Evaluate]");
    }
    return Expression::toText(parsed->evaluate(context()));
}

int TTzDbf::AddStateObserver(Observer observer)
{
    // Ids come from one counter across all three lists, so each id is unique and RemoveObserver
    // can search every list for it.
    stateObservers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

int TTzDbf::AddScrollObserver(Observer observer)
{
    scrollObservers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

int TTzDbf::AddDataObserver(Observer observer)
{
    dataObservers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void TTzDbf::RemoveObserver(int id)
{
    for (auto* list : {&stateObservers_, &scrollObservers_, &dataObservers_})
        std::erase_if(*list, [id](const auto& entry) { return entry.first == id; });
}

void TTzDbf::DisableControls()
{
    ++controlsDisabled_;
}

void TTzDbf::EnableControls()
{
    // Disables nest, and extra enables at zero are ignored; only the call that ends the last
    // disable notifies the scroll observers, once.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0)
        afterMove();
}

void TTzDbf::notify(std::vector<std::pair<int, Observer>>& observers)
{
    // While controls are disabled, state and data notifications are dropped, not deferred.
    if (controlsDisabled_ > 0 || observers.empty())
        return;
    // Copy, so an observer may add or remove observers while being called.
    auto current = observers;
    for (auto& [id, observer] : current)
        observer();
}

void TTzDbf::fieldChanged()
{
    notify(dataObservers_);
}

void TTzDbf::setState(DataSetState state)
{
    if (state_ == state)
        return;
    state_ = state;
    notify(stateObservers_);
}

}  // namespace vardel
