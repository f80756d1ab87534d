/*
 * Opens each master window on the fixture's data module, shows it, and checks two things when no
 * place is stored. It must come up centred and wholly on the screen, and every reachable control
 * must have an accessible name. Each PlaceCase pairs a case name with a factory that builds the
 * window, first preparing any data that window needs. The parameterised test runs once per case.
 */
#include "AccessibleNames.h"
#include "CaseName.h"
#include "JuniorRules.h"
#include "MasterFormFixture.h"
#include "TBreedForm.h"
#include "TDogForm.h"
#include "TJlistForm.h"
#include "TJrNameForm1.h"
#include "TJuniorsGridForm.h"
#include "TOwnerEditForm.h"
#include "TOwnerForm.h"
#include "Tclassform.h"
#include "Tjudgeform.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QScreen>

#include <functional>
#include <memory>

namespace vardel {
namespace {

struct PlaceCase {
    const char* name;
    // Builds the window on the given data module; it may open tables or begin records before
    // constructing it.
    std::function<std::unique_ptr<QWidget>(Tdmod&)> open;
};

class WindowPlaceTest : public testing::MasterFormFixture,
                        public ::testing::WithParamInterface<PlaceCase> {};

// With no place stored the window opens centred, wholly on the screen, whatever size its
// layout gives it; every control a user can reach has an accessible name.
TEST_P(WindowPlaceTest, OpensCentredWhollyOnTheScreenWithEveryControlNamed)
{
    // The juniors table is opened for every case, whichever window that case builds.
    dmod->openJuniors();
    std::unique_ptr<QWidget> window = GetParam().open(*dmod);
    window->show();
    // Pending events are processed so the shown window has its final layout and position before it
    // is measured.
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*window));
    // Joining the unnamed controls and comparing the result with an empty string puts their names
    // in the failure message.
    EXPECT_EQ(unnamedControls(*window).join(", ").toStdString(), "");
    window->hide();
}

// Factory for windows whose constructor takes only the data module.
template <typename Window>
std::function<std::unique_ptr<QWidget>(Tdmod&)> opener()
{
    return [](Tdmod& dmod) { return std::make_unique<Window>(dmod); };
}

INSTANTIATE_TEST_SUITE_P(MasterWindows, WindowPlaceTest,
                         ::testing::Values(PlaceCase{"Judges", opener<Tjudgeform>()},
                                           PlaceCase{"Breeds", opener<TBreedForm>()},
                                           PlaceCase{"Classes", opener<Tclassform>()},
                                           PlaceCase{"Juniors", opener<TJuniorsGridForm>()},
                                           PlaceCase{"OwnerInformation", opener<TOwnerEditForm>()},
                                           PlaceCase{"Owners", opener<TOwnerForm>()},
                                           PlaceCase{"DogMaster",
                                                     [](Tdmod& dmod) -> std::unique_ptr<QWidget> {
                                                         // The dog form takes a second argument, passed empty
                                                         // here.
                                                         return std::make_unique<TDogForm>(dmod,
                                                                                           "");
                                                     }},
                                           PlaceCase{"JudgeList",
                                                     [](Tdmod& dmod) -> std::unique_ptr<QWidget> {
                                                         // The judge list has the judges table opened before
                                                         // it is built.
                                                         dmod.openJudges();
                                                         return std::make_unique<TJlistForm>(dmod);
                                                     }},
                                           PlaceCase{"JuniorNameEdit",
                                                     [](Tdmod& dmod) -> std::unique_ptr<QWidget> {
                                                         // The junior name editor opens with a new junior J1
                                                         // already begun in the juniors table.
                                                         beginNewJunior(dmod.Juniors, "J1");
                                                         return std::make_unique<TJrNameForm1>(
                                                             dmod);
                                                     }}),
                         testing::CaseName());

}  // namespace
}  // namespace vardel
