#pragma once

#include "LabelPrinter.h"
#include "LabelStartChooser.h"
#include "Notes.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vardel {

class Tdmod;

struct LabelWindowSetup {
    std::string className;  // object name, and the settings section of the window's place
    std::string caption;
    const LabelSheet* sheet = &kSheet30;
    LabelStartChooser::Style startStyle = LabelStartChooser::Style::buttons;
    bool chooseStart = true;  // false: no start position, the first label of the sheet
    std::string startPrompt = "Select the Label to start printing with";
    std::string printCaption = "Print ";
    std::string closeCaption = "Close";
    bool printDialogFirst = true;           // the system print dialog before anything is made
    std::string doneMessage = "All Done!";  // after a job that placed labels; empty: none
    bool closeAfterPrint = true;
    // Two-stage windows: back to the options after a job that placed labels.
    bool optionsAfterPrint = false;
    // Two-stage windows: the options come first with these buttons; "Begin" shows the start
    // position, "Print" and the close button. Empty: the printing stage at once.
    std::string beginCaption;
    std::string optionsCloseCaption = "Cancel";
    // A button shown while the labels are made that stops the job; empty: none. A stopped job
    // previews nothing and says "Printing aborted".
    std::string abortCaption;
    bool closeAfterAbort = false;
};

// What a label window prints: the layout, and the rows it is printed for (one label each) or,
// without rows, as many labels of the layout's fixed texts as `fixedLabels` says.
struct LabelJob {
    LabelTemplate layout;
    std::vector<ReportRow> rows;
    bool fromRows = true;
    int fixedLabels = 0;
    int labelsPerRow = 1;  // with rows: the labels each row prints on
    bool centre = false;
    Notes notes;  // shown before the labels
};

// The window every label window is made of: what the job needs above, the start position on the
// first sheet, "Print" and "Close", and the window's place.
//
// How a label window specialises it: derive, hand a LabelWindowSetup to the base constructor,
// put its texts into infoLayout() and its own controls into bodyLayout() from its constructor,
// and override makeJob(). The print step asks the print dialog first where the setup says so,
// makes the labels from the chosen start and shows them in the preview, then says the done
// message and closes where the setup says so. Tests call PrintClick() with scripted dialogs.
class TLabelForm : public QDialog {
    Q_OBJECT

public:
    TLabelForm(Tdmod& dmod, LabelWindowSetup setup, QWidget* parent = nullptr);
    ~TLabelForm() override;

    void BeginClick();
    void PrintClick();
    // Asks the job being made to stop after its current label (the abort button).
    void AbortClick() { stopRequested_ = true; }

    Tdmod& dmod() const { return dmod_; }
    // The start position that printing reads.
    LabelStartChooser* chooser() const { return active_; }
    QPushButton* button(const char* objectName) const;
    // The visible texts of the information area, top to bottom.
    QStringList infoTexts() const;

    // The sheet count lines: "<before>" + sheets + " sheet of labels" / " sheets of labels", and
    // "The last sheet will use " + n + " label" / " labels" when the last sheet is part-used.
    static std::vector<std::string> sheetCountLines(int labels, int perSheet,
                                                    const std::string& before);

protected:
    // The job for the chosen start; nothing when there is nothing to print (the window has
    // said why).
    virtual std::optional<LabelJob> makeJob() = 0;
    // Two-stage windows: what "Begin" does before the printing stage shows (fill the rows, hide
    // the options, set the sheet and the counts); false stays in the options stage.
    virtual bool beginJob() { return true; }
    // Two-stage windows with optionsAfterPrint: the window's options are shown again.
    virtual void optionsShownAgain() {}
    // Another start position chooser, in the chooser's place, for a sheet of the other style;
    // nullptr goes back to the window's own.
    void useChooser(LabelStartChooser* other);

    QVBoxLayout* infoLayout() const { return info_; }
    QVBoxLayout* bodyLayout() const { return body_; }
    // Replaces the texts of the information area.
    void setInfoTexts(const std::vector<std::string>& lines);
    const LabelWindowSetup& setup() const { return setup_; }

private:
    Tdmod& dmod_;
    LabelWindowSetup setup_;
    void showStage(bool printing);

    LabelStartChooser* chooser_ = nullptr;
    LabelStartChooser* active_ = nullptr;
    QVBoxLayout* chooserPlace_ = nullptr;
    bool stopRequested_ = false;
    QVBoxLayout* info_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    std::vector<QLabel*> infoLabels_;
};

}  // namespace vardel
