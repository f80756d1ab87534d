/*
 * Help viewer dialog. setHelpFile records a file name and a caption, and every showing queues
 * FormActivate, which looks the file up through HelpFile under the program folder, loads it as
 * RichText and converts it into the read-only text edit's document. Print Page asks the installed
 * dialogs() for a print dialog, then prints the same document through RichTextPagePrinter with the
 * window title as header. A WindowPlaceKeeper restores the window's place and saves it in the
 * destructor.
 */
#include "Thelpform.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "HelpFile.h"
#include "ProgramSettings.h"
#include "QtDialogs.h"
#include "RichTextPagePrinter.h"
#include "RichTextView.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vardel {

namespace {
constexpr int kInitialWidth = 680;
constexpr int kInitialHeight = 560;
}  // namespace

Thelpform::Thelpform(std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder))
{
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(QStringLiteral("Help text"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Print Page"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &Thelpform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Thelpform::Button2Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives all extra height to the text.
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons);
    resize(kInitialWidth, kInitialHeight);
    // programFolder has already been moved into programFolder_, so the member must be used here.
    place_ = new WindowPlaceKeeper(*this, ProgramSettings(programFolder_).file(), "Thelpform");
}

Thelpform::~Thelpform()
{
    place_->save();
}

void Thelpform::setHelpFile(const std::string& fileName, const QString& title)
{
    fileName_ = fileName;
    // With an empty title, the caption is the file name exactly as given.
    setWindowTitle(title.isEmpty() ? toQString(fileName) : title);
}

void Thelpform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loaded once the window is up, so a missing-file box stands in front of it.
    QMetaObject::invokeMethod(this, &Thelpform::FormActivate, Qt::QueuedConnection);
}

void Thelpform::FormActivate()
{
    const std::optional<std::filesystem::path> found = HelpFile::find(programFolder_, fileName_);
    // A file that cannot be found and a file that cannot be loaded are treated the same way.
    const std::optional<RichText> content = found ? HelpFile::load(*found) : std::nullopt;
    if (!content) {
        // Clearing first stops a previously shown file from staying on screen under the new
        // caption.
        RichEdit1->clear();
        dialogs().informationBox(
            {}, HelpFile::missingMessage(HelpFile::pathOf(programFolder_, fileName_)));
        return;
    }
    RichTextView::toTextDocument(*content, *RichEdit1->document());
    // Moves the cursor so each newly loaded file opens at its top.
    RichEdit1->moveCursor(QTextCursor::Start);
}

void Thelpform::Button1Click()
{
    accept();
}

void Thelpform::Button2Click()
{
    // A false answer means the print dialog was declined, and nothing is printed.
    if (!dialogs().printDialog())
        return;
    RichTextPagePrinter::print(*RichEdit1->document(), printer(), windowTitle());
}

// The printer the print dialog worked on; a local one only when no Qt dialogs are installed.
QPrinter& Thelpform::printer()
{
    // Uses the same printer the Qt print dialog configured, so the user's choices apply to the
    // printout.
    if (auto* qtDialogs = dynamic_cast<QtDialogs*>(&dialogs()))
        return qtDialogs->printer();
    // The fallback printer is created once, on first use, and then reused.
    if (!localPrinter_)
        localPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *localPrinter_;
}

}  // namespace vardel
