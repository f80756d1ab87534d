#pragma once

#include "AddressLabels.h"
#include "TLabelForm.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace vardel {

class CheckedList;

// "Address Mailing Labels": one label per owner of the open show's entries. The entries and the
// owners get their orders back when the window closes.
class TAddressLabelsForm : public TLabelForm {
    Q_OBJECT

public:
    explicit TAddressLabelsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TAddressLabelsForm() override;

protected:
    std::optional<LabelJob> makeJob() override;
    void done(int result) override;

private:
    std::string entriesOrder_;
    std::string ownersOrder_;
    EntryAddressLabels labels_;
};

// "Mailing Labels": the mailing list's rows that print, all active ones or snail mail only.
class TMailLabelsForm : public TLabelForm {
    Q_OBJECT

public:
    TMailLabelsForm(Tdmod& dmod, MailingChoice choice, QWidget* parent = nullptr);
    ~TMailLabelsForm() override;

protected:
    std::optional<LabelJob> makeJob() override;

private:
    MailingChoice choice_;
};

// "Judge Labels": the judges ticked in the check list, in order Last Name or State.
class TJudgeLabelsForm : public TLabelForm {
    Q_OBJECT

public:
    explicit TJudgeLabelsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TJudgeLabelsForm() override;

    // Index "Last Name" / "State": the order, and the list made again.
    void chooseOrder(bool byState);
    CheckedList* judges() const { return judges_; }
    QMenuBar* menus() const { return menus_; }

protected:
    std::optional<LabelJob> makeJob() override;

private:
    void fillList();

    CheckedList* judges_ = nullptr;
    QMenuBar* menus_ = nullptr;
    std::vector<uint32_t> records_;
    bool byState_ = false;
};

// "Return Address Labels": the secretary's address on the small or the address labels, as many
// as asked for, from a row and column checked against the sheet.
class TReturnLabelsForm : public TLabelForm {
    Q_OBJECT

public:
    explicit TReturnLabelsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TReturnLabelsForm() override;

    void SizeChange(int index);
    // Leaving the row or the column box: a value above the sheet's limit is refused.
    bool RowExit();
    bool ColumnExit();

    QComboBox* sizeBox() const { return size_; }
    QLineEdit* countBox() const { return count_; }
    QPlainTextEdit* sample() const { return sample_; }

protected:
    std::optional<LabelJob> makeJob() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refuseAboveLimit(int value, int limit);

    ReturnAddress address_;
    QComboBox* size_ = nullptr;
    QLabel* sheetName_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLabel* maxRows_ = nullptr;
    QLabel* maxColumns_ = nullptr;
    QPlainTextEdit* sample_ = nullptr;
};

}  // namespace vardel
