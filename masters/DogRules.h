#pragma once

#include <string>

namespace vardel {

// Rules of the dog master window.
class DogRules {
public:
    // <what> of the find box for a tag name; "" (input order) gives "Record #".
    static std::string findWhat(const std::string& tag);

    // The owner's address line: address, city, state, zip and country, each right-trimmed.
    static std::string addressLine(const std::string& address, const std::string& city,
                                   const std::string& state, const std::string& zip,
                                   const std::string& country);

    // An owner pick list item: right-trimmed last name + ", " + right-trimmed first name.
    static std::string ownerItem(const std::string& last, const std::string& first);

    // An owner id number as five digits with leading zeros.
    static std::string ownerIdText(int number);

    // Automatic capitals in the breed list: whether letter `key` typed after `text` becomes a
    // capital.
    static bool breedCapitalizes(const std::string& text, char key);
};

}  // namespace vardel
