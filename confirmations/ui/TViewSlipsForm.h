#pragma once

#include "ConfirmationText.h"
#include "TextListingForm.h"

namespace vardel {

class Tdmod;

// "View Exhibitor Confirmation for Current Dog": the confirmation text of the show entry table's
// current entry, saved as rich text, and "Send Email", which hands the text shown to the mail
// program and records the secretary's answer in the entry.
class TViewSlipsForm : public TextListingForm {
    Q_OBJECT

public:
    explicit TViewSlipsForm(Tdmod& dmod, QWidget* parent = nullptr);

    void SendEmailClick();
    const Confirmation& confirmation() const { return confirmation_; }

private:
    Tdmod& dmod_;
    Confirmation confirmation_;
};

}  // namespace vardel
