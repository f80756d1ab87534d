/*
 * Builds a dialog around a read-only, non-wrapping text editor with File and Edit menus, a Help
 * action and a right-aligned button row that ends in Close. Callers fill it with setDocument or
 * setLines, which convert through RichTextView; document() converts the other way, so Save As
 * writes what is shown, edits included. Save As asks the dialogs() service for a path, adds the
 * configured extension when the name has none, and writes RTF or plain text, turning a write
 * failure into a message box. Print runs the print dialog first, then hands the printer to the
 * caller's handler or prints the editor's document.
 */
#include "TextListingForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "QtDialogs.h"
#include "RichTextView.h"
#include "RtfWriter.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <fstream>
#include <stdexcept>

namespace vardel {

namespace {
constexpr int kInitialWidth = 720;
constexpr int kInitialHeight = 520;
}  // namespace

TextListingForm::TextListingForm(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Named after the window: the listing it holds is what the caption says.
    RichEdit1->setAccessibleName(caption);
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // Close and Exit both call accept(), so exec() returns Accepted whichever way the window is
    // left.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    // Kept as a member so addButton can insert beside Close; the leading stretch pushes every
    // button to the right edge.
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    buttons_->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1);
    layout->addLayout(buttons_);
    createMenus();
    resize(kInitialWidth, kInitialHeight);
}

TextListingForm::~TextListingForm() = default;

QPushButton* TextListingForm::addButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Inserted at Close's current index: the new button lands just left of Close and after the
    // buttons added earlier.
    buttons_->insertWidget(buttons_->indexOf(CloseButton), button);
    return button;
}

void TextListingForm::createMenus()
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Save As"), this, &TextListingForm::SaveAs1Click);
    file->addAction(QStringLiteral("Print"), this, &TextListingForm::Print1Click);
    file->addAction(QStringLiteral("Exit"), this, &TextListingForm::Exit1Click);
    QMenu* edit = bar->addMenu(QStringLiteral("Edit"));
    edit->addAction(QStringLiteral("Select All"), this, &TextListingForm::SelectAll1Click);
    edit->addAction(QStringLiteral("Undo"), this, &TextListingForm::Undo1Click);
    edit->addAction(QStringLiteral("Copy"), this, &TextListingForm::Copy1Click);
    edit->addAction(QStringLiteral("Paste"), this, &TextListingForm::Paste1Click);
    edit->addAction(QStringLiteral("Cut"), this, &TextListingForm::Cut1Click);
    Help1 = bar->addAction(QStringLiteral("Help"), this, &TextListingForm::Help1Click);
    // Stays disabled until setHelpHandler is given a non-empty handler.
    Help1->setEnabled(false);
    // Given to the layout as its menu bar, so it sits above the editor instead of taking a slot in
    // the column.
    layout()->setMenuBar(bar);
}

void TextListingForm::setDocument(const RichText& document)
{
    RichTextView::toTextDocument(document, *RichEdit1->document());
    // Puts the caret at the top so the window opens showing the first line.
    RichEdit1->moveCursor(QTextCursor::Start);
}

void TextListingForm::setLines(const std::vector<std::string>& lines)
{
    setDocument(RichText::fromLines(lines));
}

RichText TextListingForm::document() const
{
    return RichTextView::fromTextDocument(*RichEdit1->document());
}

void TextListingForm::setSaveFormat(SaveFormat format, const std::string& filter,
                                    const std::string& extension)
{
    saveFormat_ = format;
    saveFilter_ = filter;
    saveExtension_ = extension;
}

void TextListingForm::setHelpHandler(std::function<void()> handler)
{
    helpHandler_ = std::move(handler);
    Help1->setEnabled(static_cast<bool>(helpHandler_));
}

void TextListingForm::setReadOnly(bool readOnly)
{
    RichEdit1->setReadOnly(readOnly);
}

void TextListingForm::setCloseCaption(const QString& caption)
{
    CloseButton->setText(caption);
}

void TextListingForm::SaveAs1Click()
{
    std::optional<std::filesystem::path> path =
        dialogs().saveFile("Save As", saveFolder_, saveFilter_, {});
    if (!path)
        return;
    // A name typed as "list" becomes "list.rtf" with the default extension; "list.txt", or any
    // name with a dot, is kept as typed.
    if (!path->has_extension())
        *path += saveExtension_;
    // A std::runtime_error raised while writing becomes a '!' message naming the path, and the
    // window stays open.
    try {
        writeFile(*path);
    } catch (const std::runtime_error&) {
        dialogs().messageDialog(
            {}, '!', "Cannot write " + fromQString(QString::fromStdString(path->string())), {});
    }
}

void TextListingForm::writeFile(const std::filesystem::path& path) const
{
    if (saveFormat_ == SaveFormat::RichText) {
        RtfWriter::writeFile(document(), path);
        return;
    }
    // Binary mode writes the UTF-8 text without line-ending translation; trunc replaces any
    // existing file, and one newline ends the last line.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << RichEdit1->toPlainText().toStdString() << '\n';
    // Closed before the stream is tested, so a failure while flushing the last bytes also throws.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

void TextListingForm::Print1Click()
{
    // A cancelled print dialog prints nothing.
    if (!dialogs().printDialog())
        return;
    // The handler draws its own pages on the same printer the dialog has just set up.
    if (printHandler_) {
        printHandler_(printer());
        return;
    }
    RichEdit1->document()->print(&printer());
}

// The printer the print dialog worked on; a local one only when no Qt dialogs are installed.
QPrinter& TextListingForm::printer()
{
    // Any other Dialogs implementation falls back to a high-resolution printer made on first use
    // and kept for the form's lifetime.
    if (auto* qtDialogs = dynamic_cast<QtDialogs*>(&dialogs()))
        return qtDialogs->printer();
    if (!localPrinter_)
        localPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *localPrinter_;
}

void TextListingForm::Exit1Click()
{
    accept();
}

void TextListingForm::SelectAll1Click()
{
    RichEdit1->selectAll();
}

void TextListingForm::Undo1Click()
{
    RichEdit1->undo();
}

// The whole listing goes to the clipboard, as the secretary pastes it into other programs.
void TextListingForm::Copy1Click()
{
    RichEdit1->selectAll();
    RichEdit1->copy();
}

void TextListingForm::Paste1Click()
{
    RichEdit1->paste();
}

void TextListingForm::Cut1Click()
{
    RichEdit1->cut();
}

void TextListingForm::Help1Click()
{
    if (helpHandler_)
        helpHandler_();
}

}  // namespace vardel
