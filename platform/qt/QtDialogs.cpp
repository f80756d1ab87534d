/*
 * Implements the program's dialog interface with Qt. Message dialogs go through TMessageDialog,
 * text, file and folder prompts through Qt's static dialog functions, and printing through one
 * printer created on first use. Each dialog is parented to whichever window is active when it
 * opens. Paths cross between std::filesystem and QString in their narrow string form, and an empty
 * answer from Qt becomes no path.
 */
#include "QtDialogs.h"

#include "AnsiText.h"
#include "FileFilter.h"
#include "TMessageDialog.h"
#include "TReportPreview.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace vardel {

namespace {

QString titleOr(const std::string& caption)
{
    // An empty caption falls back to the program title.
    return caption.empty() ? TMessageDialog::programTitle() : toQString(caption);
}

QString qtPath(const std::filesystem::path& path)
{
    // Uses the path's narrow string, which fromStdString reads as UTF-8.
    return QString::fromStdString(path.string());
}

std::optional<std::filesystem::path> chosen(const QString& path)
{
    // Qt's file and folder dialogs return an empty string on cancel, which becomes no path.
    if (path.isEmpty())
        return std::nullopt;
    return std::filesystem::path(path.toStdString());
}

}  // namespace

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

QWidget* QtDialogs::owner()
{
    // This can be null when no window is active, and the dialog then opens without a parent.
    return QApplication::activeWindow();
}

char QtDialogs::messageDialog(const std::string& caption, char kind, const std::string& text,
                              const std::string& buttons)
{
    // The false flag and empty text mean no edit field is shown.
    TMessageDialog dialog(caption, kind, text, buttons, false, std::string(), owner());
    dialog.exec();
    // The pressed button is read only after exec() returns.
    return dialog.pressed();
}

Dialogs::TextAnswer QtDialogs::messageDialogWithText(const std::string& caption, char kind,
                                                     const std::string& text,
                                                     const std::string& buttons,
                                                     const std::string& initialText)
{
    // The true flag shows an edit field primed with initialText, and its contents come back with
    // the button.
    TMessageDialog dialog(caption, kind, text, buttons, true, initialText, owner());
    dialog.exec();
    return TextAnswer{dialog.pressed(), dialog.editedText()};
}

void QtDialogs::informationBox(const std::string& caption, const std::string& text)
{
    QMessageBox::information(owner(), titleOr(caption), toQString(text));
}

std::string QtDialogs::inputBox(const std::string& caption, const std::string& prompt,
                                const std::string& defaultValue)
{
    bool ok = false;
    QString text = QInputDialog::getText(owner(), titleOr(caption), toQString(prompt),
                                         QLineEdit::Normal, toQString(defaultValue), &ok);
    // A cancelled prompt returns the default value, not whatever was typed.
    return ok ? fromQString(text) : defaultValue;
}

std::optional<std::filesystem::path> QtDialogs::openFile(const std::string& caption,
                                                         const std::filesystem::path& folder,
                                                         const std::string& filter,
                                                         const std::string& proposedName)
{
    // The dialog starts in the folder, with the proposed name preselected.
    const QString start = qtPath(folder / proposedName);
    return chosen(
        QFileDialog::getOpenFileName(owner(), toQString(caption), start, qtFileFilter(filter)));
}

std::optional<std::filesystem::path> QtDialogs::saveFile(const std::string& caption,
                                                         const std::filesystem::path& folder,
                                                         const std::string& filter,
                                                         const std::string& proposedName)
{
    const QString start = qtPath(folder / proposedName);
    return chosen(
        QFileDialog::getSaveFileName(owner(), toQString(caption), start, qtFileFilter(filter)));
}

std::optional<std::filesystem::path> QtDialogs::pickFolder(const std::string& caption,
                                                           const std::filesystem::path& start)
{
    return chosen(QFileDialog::getExistingDirectory(owner(), toQString(caption), qtPath(start)));
}

QPrinter& QtDialogs::printer()
{
    // Created on first use at high resolution and then reused, so choices carry over.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool QtDialogs::printDialog()
{
    QPrintDialog dialog(&printer(), owner());
    // Only acceptance counts as going ahead to print.
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::printerSetupDialog()
{
    QPageSetupDialog dialog(&printer(), owner());
    // The outcome isn't reported; the printer keeps whatever the dialog applied.
    dialog.exec();
}

void QtDialogs::previewReport(const ReportDocument& document)
{
    // The preview shares the same printer, so it prints with the user's settings.
    TReportPreview preview(document, printer(), owner());
    preview.exec();
}

}  // namespace vardel
