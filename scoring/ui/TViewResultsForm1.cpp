/*
 * Shows the current dog's results letter as editable rich text. The letter is built in the
 * constructor from resultsLetter and settings read from the program settings file. Save As, Send
 * Email and Print all use the document as edited. lines() reduces it to one plain string per
 * paragraph for the text file and the mail, while printing paginates a clone of it under a title
 * header and page-number footer. The menu and toolbar call the same slots, and the edit slots
 * forward to the text editor.
 */
#include "TViewResultsForm1.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "Mail.h"
#include "ProgramSettings.h"
#include "QtDialogs.h"
#include "RichTextView.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolBar>
#include <QVBoxLayout>

#include <fstream>

namespace vardel {

namespace {

constexpr int kInitialWidth = 760;
constexpr int kInitialHeight = 560;
constexpr int kHeaderPoints = 10;
constexpr int kFooterPoints = 8;

// Ends every line, the last included, with CR LF and replaces any existing file. A failed open or
// write is noticed in the stream state after close and thrown to SaveAs1Click.
void writeTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        file << line << "\r\n";
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

TViewResultsForm1::TViewResultsForm1(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod),
      settings_(LetterSettings::read(ProgramSettings(dmod.folders().root())))
{
    setObjectName(QStringLiteral("TViewResultsForm1"));
    setWindowTitle(QStringLiteral("View Results for Current Dog"));
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(QStringLiteral("Results letter"));
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &TViewResultsForm1::CloseButtonClick);
    SendEmailButton = new QPushButton(QStringLiteral("Send Email"), this);
    SendEmailButton->setObjectName(QStringLiteral("SendEmailButton"));
    connect(SendEmailButton, &QPushButton::clicked, this, &TViewResultsForm1::SendEmailButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SendEmailButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    // The layout must exist before the menus and toolbar are created, because both reach it
    // through layout(). The toolbar is added before the editor, so it sits above the text.
    createMenus();
    createToolBar();
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons);
    resize(kInitialWidth, kInitialHeight);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TViewResultsForm1");

    RichTextView::toTextDocument(resultsLetter(dmod_, settings_, notes_), *RichEdit1->document());
    // The freshly built letter counts as unchanged until the user edits it.
    RichEdit1->document()->setModified(false);
    RichEdit1->moveCursor(QTextCursor::Start);
}

TViewResultsForm1::~TViewResultsForm1() = default;

void TViewResultsForm1::createMenus()
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Save As"), this, &TViewResultsForm1::SaveAs1Click);
    file->addAction(QStringLiteral("Print"), this, &TViewResultsForm1::Print1Click);
    file->addAction(QStringLiteral("Exit"), this, &TViewResultsForm1::Exit1Click);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Select All"), this, &TViewResultsForm1::SelectAll1Click);
    edit->addAction(QStringLiteral("Undo"), this, &TViewResultsForm1::Undo1Click);
    edit->addAction(QStringLiteral("Copy"), this, &TViewResultsForm1::Copy1Click);
    edit->addAction(QStringLiteral("Paste"), this, &TViewResultsForm1::Paste1Click);
    edit->addAction(QStringLiteral("Cut"), this, &TViewResultsForm1::Cut1Click);
    layout()->setMenuBar(bar);
}

// The tool buttons repeat the menu commands used most.
void TViewResultsForm1::createToolBar()
{
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar1"));
    tools->setAccessibleName(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Save As"), this, &TViewResultsForm1::SaveAs1Click);
    tools->addAction(QStringLiteral("Print"), this, &TViewResultsForm1::Print1Click);
    tools->addSeparator();
    tools->addAction(QStringLiteral("Cut"), this, &TViewResultsForm1::Cut1Click);
    tools->addAction(QStringLiteral("Copy"), this, &TViewResultsForm1::Copy1Click);
    tools->addAction(QStringLiteral("Paste"), this, &TViewResultsForm1::Paste1Click);
    tools->addAction(QStringLiteral("Undo"), this, &TViewResultsForm1::Undo1Click);
    static_cast<QVBoxLayout*>(layout())->addWidget(tools);
}

// Paragraph formatting is dropped, and each paragraph becomes one line.
std::vector<std::string> TViewResultsForm1::lines() const
{
    const RichText letter = RichTextView::fromTextDocument(*RichEdit1->document());
    std::vector<std::string> result;
    for (const Paragraph& paragraph : letter.paragraphs())
        result.push_back(paragraph.text());
    return result;
}

void TViewResultsForm1::SaveAs1Click()
{
    std::optional<std::filesystem::path> path =
        dialogs().saveFile("Save As", {}, "Text File|*.txt", {});
    if (!path)
        return;
    // "results" is saved as "results.txt"; a name with any extension keeps it.
    if (!path->has_extension())
        *path += ".txt";
    try {
        writeTextFile(*path, lines());
    } catch (const std::runtime_error&) {
        dialogs().messageDialog(
            {}, '!', "Cannot write " + fromQString(QString::fromStdString(path->string())), {});
    }
}

void TViewResultsForm1::Print1Click()
{
    if (dialogs().printDialog())
        printOn(printer());
}

// Prints a clone, so the editor's own layout is left untouched. Worked numbers: with a page 1000
// px high, a 60 px header and a 40 px footer, the body is 900 px. Page 1 draws document rows 900
// to 1800, translated by 60 - 900 = -840, so they land at y 60 under the header.
void TViewResultsForm1::printOn(QPrinter& printer)
{
    std::unique_ptr<QTextDocument> document(RichEdit1->document()->clone());
    QPainter painter(&printer);
    // Laid out on the printer, so fonts and tab stops take its resolution.
    document->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setMargin(0);
    document->rootFrame()->setFrameFormat(frame);
    const QFont headerFont(QStringLiteral("Arial"), kHeaderPoints, QFont::Bold);
    const QFont footerFont(QStringLiteral("Arial"), kFooterPoints);
    const qreal headerHeight = 2.0 * QFontMetricsF(headerFont, &printer).height();
    const qreal footerHeight = 2.0 * QFontMetricsF(footerFont, &printer).height();
    const QRectF page(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QSizeF body(page.width(), page.height() - headerHeight - footerHeight);
    document->setPageSize(body);
    // Counted after setPageSize, so the count follows the body height, not the full page.
    const int pages = document->pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            printer.newPage();
        painter.setFont(headerFont);
        painter.drawText(QRectF(0, 0, page.width(), headerHeight / 2),
                         Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
        painter.setFont(footerFont);
        painter.drawText(
            QRectF(0, page.height() - footerHeight / 2, page.width(), footerHeight / 2),
            Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Page %1").arg(p + 1));
        painter.save();
        painter.translate(0, headerHeight - p * body.height());
        document->drawContents(&painter, QRectF(0, p * body.height(), body.width(), body.height()));
        painter.restore();
    }
}

// The printer the print dialog worked on; a local one only when no Qt dialogs are installed.
QPrinter& TViewResultsForm1::printer()
{
    if (auto* qtDialogs = dynamic_cast<QtDialogs*>(&dialogs()))
        return qtDialogs->printer();
    // Made on first use and reused by later prints from this window.
    if (!localPrinter_)
        localPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *localPrinter_;
}

void TViewResultsForm1::Exit1Click()
{
    accept();
}

void TViewResultsForm1::SelectAll1Click()
{
    RichEdit1->selectAll();
}

void TViewResultsForm1::Undo1Click()
{
    RichEdit1->undo();
}

void TViewResultsForm1::Copy1Click()
{
    RichEdit1->copy();
}

void TViewResultsForm1::Paste1Click()
{
    RichEdit1->paste();
}

void TViewResultsForm1::Cut1Click()
{
    RichEdit1->cut();
}

void TViewResultsForm1::CloseButtonClick()
{
    accept();
}

// The letter as it stands, edits included, goes to the owner; the mail program shows it for
// sending.
void TViewResultsForm1::SendEmailButtonClick()
{
    const LetterMail letterMail = resultsLetterMail(dmod_, settings_, lines());
    // No message means the letter cannot be mailed; the refusal text says why.
    if (!letterMail.message) {
        dialogs().messageDialog({}, '!', letterMail.refusal, {});
        return;
    }
    if (std::optional<MailFailure> failure = mail().send(*letterMail.message))
        dialogs().messageDialog({}, 'H', mailFailureMessage(*failure), {});
}

}  // namespace vardel
