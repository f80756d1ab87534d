/*
 * Builds a throwaway data module under the run's root folder, fills it with three owners, three
 * dogs and a short mailing list, and saves one screenshot each of the owner, dog master and
 * mailing list windows. ScreenshotRun supplies the output folder and writes the images. Every form
 * reads the same Tdmod, so each table must be filled before the form that shows it is built. The
 * mailing list is opened and filled only after the first two pictures are taken. The exit status
 * tells whether every image was saved.
 */
#include "ScreenshotRun.h"
#include "TDogForm.h"
#include "TMailForm.h"
#include "TOwnerForm.h"
#include "Tdmod.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace vardel;

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;

// ClearRecord comes first, so each row is written into a cleared record buffer and any field the
// row does not name is left as cleared.
void append(TTzDbf& table, const Row& fields)
{
    table.ClearRecord();
    for (const auto& [name, value] : fields)
        table.PutFieldText(name, value);
    table.AppendRec();
}

// Each dog's owner_id matches one of the owners, so the dog window can show that owner's address,
// phone and email; QR300 belongs to Ann Jones, who has no phone, and carries the deep-chest flag.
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

// A mailing list with a stored and a deleted person, for the colours of the grid.
void fillMail(Tdmod& dmod)
{
    // The Mail table is opened before its first append; fill never touches it.
    dmod.openMail();
    append(dmod.Mail, {{"first", "Mary"},
                       {"last", "Adams"},
                       {"lastshow", "12, 20"},
                       {"address", "4 Oak Ave"},
                       {"city", "Albany"},
                       {"state", "NY"},
                       {"zip", "12207"},
                       {"email", "madams@example.com"},
                       {"obed", "T"},
                       {"stored", "T"}});
    append(dmod.Mail, {{"first", "Ann"},
                       {"last", "Jones"},
                       {"lastshow", "20, 38"},
                       {"address", "88 Lake Rd"},
                       {"city", "Chicago"},
                       {"state", "IL"},
                       {"zip", "60601"},
                       {"phone", "312-555-0123"},
                       {"rally", "T"},
                       {"agility", "T"}});
    append(dmod.Mail, {{"first", "John"},
                       {"last", "Smith"},
                       {"lastshow", "12, 20, 38"},
                       {"address", "12 Elm St"},
                       {"city", "Dayton"},
                       {"state", "OH"},
                       {"zip", "45402"},
                       {"country", "USA"},
                       {"phone", "937-555-0101"},
                       {"email", "jsmith@example.com"},
                       {"obed", "T"},
                       {"agility", "T"}});
    append(dmod.Mail, {{"first", "Zoe"},
                       {"last", "Zed"},
                       {"lastshow", "12"},
                       {"city", "Mesa"},
                       {"state", "AZ"},
                       {"agility", "T"}});
    // DeleteRec acts on the current record, the one just appended, so Zoe Zed becomes the deleted
    // person.
    dmod.Mail.DeleteRec();
}

}  // namespace

// Usage: masters_screenshots OUTPUT_FOLDER
int main(int argc, char* argv[])
{
    // The QApplication must exist before any widget is created.
    QApplication app(argc, argv);
    screenshots::ScreenshotRun run(argc, argv, "masters_screenshots", "vardel-screenshots");
    // Exit status 2 means the run could not start, 1 that some image failed, and 0 that all were
    // saved.
    if (!run.usable())
        return 2;
    bool ok = false;
    {
        // Declared first, dmod is destroyed last when the block ends, after every form that refers
        // to it.
        Tdmod dmod(run.root());
        dmod.dmodCreate();
        fill(dmod);
        TOwnerForm owners(dmod);
        // The window is sized before the picture so the image comes out 900 by 640.
        owners.resize(900, 640);
        ok = run.save(owners, "owners.png");
        owners.close();
        TDogForm dogs(dmod, "QR300");
        dogs.resize(900, 640);
        // save is called before "&& ok" is checked, so every image is still attempted after an
        // earlier failure.
        ok = run.save(dogs, "dog-master.png") && ok;
        dogs.close();
        // The mailing list rows are added only now, after the owner and dog pictures.
        fillMail(dmod);
        TMailForm mail(dmod);
        ok = run.save(mail, "mailing-list-window.png") && ok;
    }
    return ok ? 0 : 1;
}
