#include "Clock.h"
#include "InstallationData.h"
#include "TDogForm.h"
#include "TOwnerForm.h"
#include "TableError.h"
#include "Tdmod.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace vardel;

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;

void append(TTzDbf& table, const Row& fields)
{
    table.ClearRecord();
    for (const auto& [name, value] : fields)
        table.PutFieldText(name, value);
    table.AppendRec();
}

void fill(Tdmod& dmod)
{
    append(dmod.Owners, {{"owner_id", "00041"},
                         {"first", "John"},
                         {"last", "Smith"},
                         {"address", "12 Elm St"},
                         {"city", "Dayton"},
                         {"state", "OH"},
                         {"zip", "45402"},
                         {"country", "USA"},
                         {"phone", "937-555-0101"},
                         {"email", "jsmith@example.com"},
                         {"lastdate", "20250301"}});
    append(dmod.Owners, {{"owner_id", "00007"},
                         {"first", "Mary"},
                         {"last", "Adams"},
                         {"address", "4 Oak Ave"},
                         {"city", "Albany"},
                         {"state", "NY"},
                         {"zip", "12207"},
                         {"phone", "518-555-0199"},
                         {"email", "madams@example.com"},
                         {"lastdate", "20250215"}});
    append(dmod.Owners, {{"owner_id", "00012"},
                         {"first", "Ann"},
                         {"last", "Jones"},
                         {"address", "88 Lake Rd"},
                         {"city", "Chicago"},
                         {"state", "IL"},
                         {"zip", "60601"},
                         {"email", "ajones@example.com"}});
    append(dmod.Dogs, {{"reg", "QR100"},
                       {"dog", "Rex Of Elm Street"},
                       {"breed", "Boxer"},
                       {"ht", "23"},
                       {"ht_div", "3"},
                       {"owner_id", "00041"},
                       {"first", "John"},
                       {"last", "Smith"},
                       {"callname", "Rex"},
                       {"lastdate", "20250301"}});
    append(dmod.Dogs, {{"reg", "QR200"},
                       {"dog", "Bella Of The Meadow"},
                       {"breed", "Beagle"},
                       {"ht", "14"},
                       {"ht_div", "1"},
                       {"owner_id", "00007"},
                       {"first", "Mary"},
                       {"last", "Adams"},
                       {"callname", "Bella"}});
    append(dmod.Dogs, {{"reg", "QR300"},
                       {"dog", "Max Power"},
                       {"breed", "Border Collie"},
                       {"ht", "20"},
                       {"ht_div", "2"},
                       {"owner_id", "00012"},
                       {"first", "Ann"},
                       {"last", "Jones"},
                       {"callname", "Max"},
                       {"deepchest", "T"}});
}

bool save(QWidget& window, const std::filesystem::path& file)
{
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromStdString(file.string()));
}

}  // namespace

// Usage: masters_screenshots OUTPUT_FOLDER
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: masters_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    setTableErrorReporting(false);
    Clock::setToday(DbfDate::fromYmd(2025, 3, 7));
    std::filesystem::path root = std::filesystem::temp_directory_path() / "vardel-screenshots";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    writeInstallationData(root / "pgmdata");
    bool ok = false;
    {
        Tdmod dmod(root);
        dmod.dmodCreate();
        fill(dmod);
        TOwnerForm owners(dmod);
        owners.resize(900, 640);
        ok = save(owners, std::filesystem::path(argv[1]) / "owners.png");
        owners.close();
        TDogForm dogs(dmod, "QR300");
        dogs.resize(900, 640);
        ok = save(dogs, std::filesystem::path(argv[1]) / "dog-master.png") && ok;
    }
    std::filesystem::remove_all(root);
    return ok ? 0 : 1;
}
