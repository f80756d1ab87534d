/*
 * Shows the judge list as editable text, with a speed-button bar and a Print menu item both wired
 * to its own printing. The constructor sets the save format and close caption, reroutes Print,
 * adds the buttons and window-place keeping, then loads the lines from the judges table. Printing
 * runs the print dialog, splits the text into lines, lays them out into pages and draws each
 * page's heading and lines.
 */
#include "TJlistForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "QtDialogs.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace vardel {

namespace {
constexpr const char* kClassName = "TJlistForm";
constexpr int kFontPoints = 10;
}  // namespace

TJlistForm::TJlistForm(Tdmod& dmod, QWidget* parent)
    : TextListingForm(QStringLiteral("List of Judges"), parent), dmod_(dmod)
{
    setObjectName(QString::fromLatin1(kClassName));
    richEdit()->setAccessibleName(QStringLiteral("List of Judges"));
    // Saving writes plain text with a .txt filter and extension.
    setSaveFormat(SaveFormat::PlainText, "Text files (*.txt)|*.txt", ".txt");
    setReadOnly(false);
    setCloseCaption(QStringLiteral("Done"));
    routePrintItem();
    buildSpeedButtons();
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), kClassName);
    setLines(judgeListLines(dmod_.Judges));
}

TJlistForm::~TJlistForm() = default;

void TJlistForm::routePrintItem()
{
    // When there is no menu bar, there is nothing to reroute.
    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    if (!bar)
        return;
    for (QAction* menu : bar->actions()) {
        if (!menu->menu())
            continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() != QStringLiteral("Print"))
                continue;
            // Only this window's handlers are removed from items captioned exactly "Print", and
            // Print1Click is connected in their place.
            disconnect(item, &QAction::triggered, this, nullptr);
            connect(item, &QAction::triggered, this, &TJlistForm::Print1Click);
        }
    }
}

void TJlistForm::buildSpeedButtons()
{
    speedButtons_ = new QToolBar(this);
    speedButtons_->setObjectName(QStringLiteral("SpeedButtons"));
    struct Speed {
        const char* caption;
        // Each button holds a pointer to the member it runs, called on this window through the
        // lambda.
        void (TJlistForm::*run)();
    };
    const Speed speeds[] = {
        {"Save As", &TJlistForm::SaveAs1Click}, {"Print", &TJlistForm::Print1Click},
        {"Exit", &TJlistForm::Exit1Click},      {"Copy", &TJlistForm::Copy1Click},
        {"Paste", &TJlistForm::Paste1Click},    {"Cut", &TJlistForm::Cut1Click},
        {"Undo", &TJlistForm::Undo1Click},      {"Help", &TJlistForm::Help1Click},
    };
    for (const Speed& speed : speeds) {
        QAction* action = speedButtons_->addAction(QString::fromLatin1(speed.caption));
        action->setToolTip(QString::fromLatin1(speed.caption));
        connect(action, &QAction::triggered, this, [this, run = speed.run] { (this->*run)(); });
    }
    // The bar is placed at the top only when the window's layout is a vertical box.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->insertWidget(0, speedButtons_);
}

std::vector<std::string> TJlistForm::memoLines() const
{
    std::vector<std::string> lines;
    // The text is split on newlines, so a trailing newline yields a final empty line.
    for (const QString& line : richEdit()->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(fromQString(line));
    return lines;
}

void TJlistForm::Print1Click()
{
    // Cancelling the print dialog prints nothing and shows no message.
    if (!dialogs().printDialog())
        return;
    const bool finished = printLines(printer(), memoLines());
    dialogs().informationBox("", finished ? "All Data sent to Printer"
                                          : "The print job did not finish printing");
}

bool TJlistForm::printLines(QPrinter& target, const std::vector<std::string>& lines)
{
    target.setDocName(QString::fromLatin1(kJudgeListHeading));
    QPainter painter;
    // If the painter cannot start on the printer, false is returned and printedPages_ is left as
    // it was.
    if (!painter.begin(&target))
        return false;
    painter.setFont(QFont(QStringLiteral("Arial"), kFontPoints));
    // Lines per page and positions come from the font's line height, the page height and the
    // horizontal dpi.
    const JudgeListMetrics metrics =
        judgeListMetrics(painter.fontMetrics().height(), target.height(), target.logicalDpiX());
    // The page layout is kept in printedPages_.
    printedPages_ = judgeListPages(lines, metrics.linesPerPage);
    bool ok = true;
    auto draw = [&](int x, int row, const std::string& text) {
        // Each line is drawn from x to the right edge, with a width of at least 1 pixel.
        const QRect box(x, metrics.y(row), std::max(1, target.width() - x), metrics.lineHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, toQString(text));
    };
    for (std::size_t p = 0; p < printedPages_.size() && ok; ++p) {
        // A failed newPage ends the loop early.
        if (p > 0)
            ok = target.newPage();
        const JudgeListPage& page = printedPages_[p];
        draw(metrics.headingX(), JudgeListPage::kHeadingRow, page.heading);
        for (const JudgeListPage::Line& line : page.lines)
            draw(metrics.lineX(), line.row, line.text);
    }
    ok = painter.end() && ok;
    // The job counts as finished only if every page started, the painter ended cleanly and the
    // printer was not aborted.
    return ok && target.printerState() != QPrinter::Aborted;
}

// The printer the print dialog worked on; a local one only when no Qt dialogs are installed.
QPrinter& TJlistForm::printer()
{
    if (auto* qtDialogs = dynamic_cast<QtDialogs*>(&dialogs()))
        return qtDialogs->printer();
    // The local printer is made once, at high resolution. When printFile_ is set, it writes a PDF
    // to that file.
    if (!localPrinter_) {
        localPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!printFile_.empty()) {
            localPrinter_->setOutputFormat(QPrinter::PdfFormat);
            localPrinter_->setOutputFileName(QString::fromStdString(printFile_.string()));
        }
    }
    return *localPrinter_;
}

}  // namespace vardel
