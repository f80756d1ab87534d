// Whole-table commands of the table component: indexes, pack, zap, copying between tables and
// the raw field access used for fast scans.

#include "TTzDbf.h"

#include "FieldCodec.h"
#include "MdxBuilder.h"
#include "TableError.h"

#include <cstring>

namespace vardel {

namespace {

// Returns true only when the record lengths and field counts match and every field agrees in name,
// type, length and decimals, position by position; AppendFrom then copies stored bytes without
// decoding them.
bool sameStructure(const DbfFile& a, const DbfFile& b)
{
    if (a.recordLength() != b.recordLength() || a.fields().size() != b.fields().size())
        return false;
    for (std::size_t i = 0; i < a.fields().size(); ++i) {
        const FieldInfo& x = a.fields()[i];
        const FieldInfo& y = b.fields()[i];
        if (x.name != y.name || x.type != y.type || x.length != y.length ||
            x.decimals != y.decimals)
            return false;
    }
    return true;
}

// A field's value carried into a field of another type by way of its text.
void copyConverted(const char* from, const FieldInfo& source, char* to, const FieldInfo& target)
{
    std::string text;
    // A date goes to a 'D' target in its stored form and to any other type as display text, an
    // empty date giving empty text; logicals become 'T' or 'F'; numbers pass between N and F
    // targets as numbers, and to other types as text.
    switch (source.type) {
    case 'D': {
        DbfDate date = field_codec::getDate(from, source);
        if (target.type == 'D')
            text = date.dtos();
        else if (!date.isEmpty())
            text = date.toText();
        break;
    }
    case 'L': text.assign(1, field_codec::getBool(from, source) ? 'T' : 'F'); break;
    case 'N':
    case 'F':
        if (target.type == 'N' || target.type == 'F') {
            field_codec::putNumber(to, target, field_codec::getNumber(from, source));
            return;
        }
        text = field_codec::getFieldText(from, source);
        // Drops leading padding; an all-space field gives npos here, and erase(0, npos) then
        // empties the string.
        text.erase(0, text.find_first_not_of(' '));
        break;
    default: text = field_codec::getString(from, source);
    }
    field_codec::putText(to, target, text);
}

}  // namespace

TagDefinitions TTzDbf::openTagDefinitions() const
{
    // Collects the definition of every tag in the open index, so Reindex can rebuild the file with
    // the same tags; with no tags the list is empty.
    TagDefinitions definitions;
    for (int t = 0; t < index_.tagCount(); ++t) {
        const MdxIndex::Tag& tag = index_.tag(t);
        definitions.push_back(TagDefinition{tag.entry.name, tag.header.expression,
                                            tag.header.forExpression, tag.header.descending,
                                            tag.header.unique});
    }
    return definitions;
}

bool TTzDbf::MakeIndex(const TagDefinitions& tags, const std::string& indexFileName)
{
    requireOpen("MakeIndex");
    checkBrowseMode();
    std::filesystem::path path = indexPathFor(indexFileName);
    bool allow = true;
    if (OnBeforeMakeIndex)
        OnBeforeMakeIndex(path.string(), allow);
    // A handler that sets allow to false cancels the build, and nothing is written.
    if (!allow)
        return false;
    // The file being rebuilt is closed first, the cursor before the index it reads, and the tag
    // order is dropped; nothing here reopens it afterwards.
    if (index_.isOpen() && index_.path() == path) {
        cursor_.reset();
        index_.close();
        tag_ = -1;
        currentKey_.clear();
    }
    buildIndexFile(file_, tags, path, context());
    if (OnAfterMakeIndex)
        OnAfterMakeIndex(path.string());
    return true;
}

bool TTzDbf::SetIndexTo(const std::string& indexFileName)
{
    requireOpen("SetIndexTo");
    checkBrowseMode();
    // Any tag order is dropped; the table stays in natural order until SetOrderToTag.
    cursor_.reset();
    tag_ = -1;
    currentKey_.clear();
    index_.open(indexPathFor(indexFileName), file_.fields(), file_.translator(), file_.readOnly());
    return true;
}

void TTzDbf::Reindex()
{
    requireOpen("Reindex");
    if (!index_.isOpen())
        return;
    // Definitions, active tag name and path are read before closing, because all three come from
    // the open index.
    TagDefinitions definitions = openTagDefinitions();
    std::string tagName = tag_ < 0 ? std::string() : index_.tag(tag_).entry.name;
    std::filesystem::path path = index_.path();
    cursor_.reset();
    index_.close();
    tag_ = -1;
    currentKey_.clear();
    buildIndexFile(file_, definitions, path, context());
    index_.open(path, file_.fields(), file_.translator());
    // An empty name means natural order was active, so none is restored.
    if (!tagName.empty())
        SetOrderToTag(tagName);
}

bool TTzDbf::Pack()
{
    requireOpen("Pack");
    checkBrowseMode();
    // An empty table has nothing to pack, and the position stays as it is.
    if (file_.recordCount() == 0)
        return true;
    file_.pack();
    // Packing renumbers records, so the old number is cleared, and Reindex rebuilds keys with the
    // new numbers.
    recNo_ = 0;
    goEmpty();
    Reindex();
    if (file_.recordCount() > 0)
        Go(1);
    else
        afterMove();
    return true;
}

bool TTzDbf::Zap()
{
    requireOpen("Zap");
    checkBrowseMode();
    file_.zap();
    goEmpty();
    // After the zap, Reindex leaves the open index with its tags but no keys.
    Reindex();
    afterMove();
    return true;
}

void TTzDbf::AppendFrom(const std::string& tableFileName)
{
    requireOpen("AppendFrom");
    checkBrowseMode();
    DbfFile source;
    DbfFile::OpenOptions options;
    options.exclusive = false;
    options.readOnly = true;
    // The source is read shared and read-only, with this table's translator, so its text is
    // converted the same way.
    options.translator = file_.translator();
    source.open(tableFileName, options);
    const bool raw = sameStructure(source, file_);
    const uint32_t count = source.recordCount();
    std::vector<char> stored(source.recordLength());
    for (uint32_t n = 1; n <= count; ++n) {
        if (raw) {
            // Same layout: the stored bytes are copied as they are.
            source.readStoredRecord(n, stored.data());
            recNo_ = file_.appendStored(stored.data());
        } else {
            source.readRecord(n);
            // The whole target buffer is blanked so fields with no namesake in the source stay
            // empty; byte 0 carries the source's deletion flag.
            std::memset(file_.buffer(), ' ', file_.recordLength());
            file_.buffer()[0] = source.record()[0];
            for (const FieldInfo& target : file_.fields()) {
                int at = findField(source.fields(), target.name);
                if (at >= 0)
                    copyConverted(source.record(), source.fields()[static_cast<std::size_t>(at)],
                                  file_.buffer(), target);
            }
            // Writing at recordCount() + 1 appends the converted record.
            recNo_ = file_.writeRecord(file_.recordCount() + 1);
        }
        insertKeys(recNo_);
    }
    // After a non-empty append the current record is the last one appended.
    if (count > 0) {
        eof_ = bof_ = false;
        Go(recNo_);
    }
}

void TTzDbf::CopyStruTo(const std::string& tableFileName)
{
    requireOpen("CopyStruTo");
    // Only the field list is passed, so the new table gets this table's structure.
    DbfFile::createFromSchema(tableFileName, file_.fields());
}

std::string TTzDbf::Peek(int fieldNumber, uint32_t recNo)
{
    requireOpen("Peek");
    return file_.peek(fieldNumber, recNo);
}

void TTzDbf::Poke(const std::string& stored, int fieldNumber, uint32_t recNo)
{
    requireOpen("Poke");
    // Writes stored text straight to the file; neither the record buffer nor any index key is
    // updated here.
    file_.poke(stored, fieldNumber, recNo);
}

}  // namespace vardel
