#pragma once

#include "TextListingForm.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// "Breeds Entered List": the show's breeds with their numbers of entries, saved as plain text
// and printed as plain lines under the title "Breeds Entered" through the preview.
class TBreedsEnteredForm : public TextListingForm {
    Q_OBJECT

public:
    explicit TBreedsEnteredForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TBreedsEnteredForm() override;

    // File / "Print": the lines as the window shows them.
    void PrintLinesClick();
    std::vector<std::string> shownLines() const;
};

}  // namespace vardel
