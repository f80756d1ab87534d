/*
 * A dialog showing a fixed sample of the printed catalog layout, with Print, Close and a
 * File/Tools menu. Print disables every control and draws the whole show's catalog through
 * printMiniCatalog while an escape watch can stop it. It then either reports the abort or shows
 * the notes and the preview. The window's place is kept in the program settings under its class
 * name.
 */
#include "TMiniCatalogForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "EscapeWatch.h"
#include "MiniCatalog.h"
#include "ProgramSettings.h"
#include "TReportForm.h"
#include "Tdmod.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// A fixed example of the layout, shown as it is; nothing in it is read from the show's data.
const char* const kSample =
    "                         Prairie Dog Club\n"
    "          Exhibitor Catalog for:  March 7, 2026 - March 8, 2026\n"
    "Sat   | Sun\n"
    "T1-T2 | T1-T2\n"
    "\n"
    "                     Agility I-A Div 1 Class\n"
    "* *| _ *  101  CH Ace   [ A123456 ].     Border Collie  [Ht=18.5]  Owner:  Ann Adams\n"
    "* _| * _  103  Comet   [ B345678 ].     Sheltie  [Ht=14]  Owner:  Bob Baker\n"
    "\n"
    "                         Utility A  Class\n"
    "_ *| _ _  101  CH Ace   [ A123456 ].     Border Collie  [Ht=18.5]  Owner:  Ann Adams\n";

}  // namespace

TMiniCatalogForm::TMiniCatalogForm(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TMiniCatalogForm"));
    setWindowTitle(QStringLiteral("Mini Catalog"));

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = MenuBar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Exit"), this, &TMiniCatalogForm::Exit1Click)
        ->setObjectName(QStringLiteral("Exit1"));
    QMenu* tools = MenuBar->addMenu(QStringLiteral("Tools"));
    tools
        ->addAction(QStringLiteral("Catalog Defaults"), this,
                    &TMiniCatalogForm::CatalogDefaults1Click)
        ->setObjectName(QStringLiteral("CatalogDefaults1"));

    auto* format = new QLabel(QStringLiteral("Current Format - Change under Tools"), this);
    format->setObjectName(QStringLiteral("Label1"));
    Sample = new QPlainTextEdit(QString::fromLatin1(kSample), this);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->setReadOnly(true);
    Sample->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A monospace font with no wrapping keeps the sample's columns aligned as they print.
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(8);
    Sample->setFont(fixed);
    // The label is the sample's buddy and also gives it its accessible name, since the edit has no
    // caption of its own.
    format->setBuddy(Sample);
    Sample->setAccessibleName(format->text());
    auto* once =
        new QLabel(QStringLiteral("Each Armband # is printed once for Multiple Trials"), this);
    once->setObjectName(QStringLiteral("Label2"));

    PrintButton = new QPushButton(QStringLiteral("&Print"), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    // Print is the default button, so Enter in the dialog prints.
    PrintButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("Cl&ose"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(PrintButton, &QPushButton::clicked, this, &TMiniCatalogForm::PrintButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TMiniCatalogForm::CloseButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PrintButton);
    buttons->addWidget(CloseButton);
    auto* column = new QVBoxLayout(this);
    column->setMenuBar(MenuBar);
    column->addWidget(format);
    column->addWidget(Sample, 1);
    column->addWidget(once);
    column->addLayout(buttons);
    resize(700, 380);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TMiniCatalogForm");
}

TMiniCatalogForm::~TMiniCatalogForm() = default;

void TMiniCatalogForm::PrintButtonClick()
{
    Notes notes;
    DrawnResult result;
    {
        // Only Escape answers while the catalog is drawn.
        PrintButton->setEnabled(false);
        CloseButton->setEnabled(false);
        MenuBar->setEnabled(false);
        WaitCursor hourglass;
        EscapeWatch escape;
        // printMiniCatalog polls this callback, which returns what the escape watch reports.
        result = printMiniCatalog(dmod_, notes, [&] { return escape.stopRequested(); });
        // Controls come back inside the block, before the escape watch and the wait cursor end.
        PrintButton->setEnabled(true);
        CloseButton->setEnabled(true);
        MenuBar->setEnabled(true);
    }
    // A stopped draw shows only "Printing aborted"; its notes and document are dropped.
    if (result.stopped) {
        dialogs().messageDialog("", 0, "Printing aborted", "");
        return;
    }
    showNotesAndPreview(notes, result.document);
}

void TMiniCatalogForm::CloseButtonClick()
{
    // Close and Exit both accept rather than reject the dialog.
    accept();
}

void TMiniCatalogForm::Exit1Click()
{
    accept();
}

void TMiniCatalogForm::CatalogDefaults1Click()
{
    // The Tools entry only shows a message; no defaults are read or changed.
    dialogs().messageDialog("", 0, "Nothing yet, waiting for suggestions :)", "");
}

}  // namespace vardel
