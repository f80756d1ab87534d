/*
 * Builds the About dialog: the program title in a larger bold font, the version, the wrapped
 * purpose text, and a centred OK button, all in a fixed-size column. A WindowPlaceKeeper receives
 * the dialog, the program settings file and "TAboutBox", and is asked to save when the dialog is
 * destroyed.
 */
#include "TAboutBox.h"

#include "ProgramSettings.h"
#include "ProgramTitle.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {
constexpr int kTextWidth = 360;
constexpr double kNameScale = 1.6;
constexpr int kGapBelowVersion = 8;
}  // namespace

TAboutBox::TAboutBox(std::filesystem::path programFolder, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
    ProductName = new QLabel(QString::fromLatin1(kProgramTitle), this);
    // Object names let each widget be found by name, as with findChild.
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont = ProductName->font();
    nameFont.setBold(true);
    // 1.6 times the label's default point size.
    nameFont.setPointSizeF(nameFont.pointSizeF() * kNameScale);
    ProductName->setFont(nameFont);
    Version = new QLabel(QString::fromLatin1(kVersion), this);
    Version->setObjectName(QStringLiteral("Version"));
    Comments = new QLabel(QString::fromLatin1(kPurpose), this);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    // A fixed width makes the purpose text wrap at 360 pixels, which also sets the dialog's width.
    Comments->setFixedWidth(kTextWidth);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK is pressed by Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    // The stretches on both sides centre the button.
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProductName, 0, Qt::AlignHCenter);
    layout->addWidget(Version, 0, Qt::AlignHCenter);
    layout->addSpacing(kGapBelowVersion);
    layout->addWidget(Comments);
    layout->addLayout(buttons);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    place_ = new WindowPlaceKeeper(*this, ProgramSettings(programFolder).file(), "TAboutBox");
}

TAboutBox::~TAboutBox()
{
    // Saving happens when the dialog object is destroyed, not when it is closed.
    place_->save();
}

}  // namespace vardel
