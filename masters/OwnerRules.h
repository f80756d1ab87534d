#pragma once

#include <string>

namespace vardel {

// Rules of the owner editors.
class OwnerRules {
public:
    struct Name {
        std::string last;
        std::string first;
        bool hadComma = false;  // the focus then goes to the address
    };

    // The owner name text handed to the new-owner dialog: "Last, First" or just a last name.
    // The first name loses one leading blank only.
    static Name splitName(const std::string& text);

    // A state shorter than 3 characters without trailing blanks is stored upper-cased.
    static std::string storedState(const std::string& text);
    // A country that reads "USA" once right-trimmed and upper-cased is stored as "USA".
    static std::string storedCountry(const std::string& text);

    // Automatic capitals: whether a key typed into an editor holding `text` becomes a capital.
    // `wholeTextSelected`: the typed key replaces everything.
    static bool capitalizes(const std::string& text, bool wholeTextSelected);

    // <what> of the find box for a tag name; "" (input order) gives "Record #".
    static std::string findWhat(const std::string& tag);
    // <what> of the editor panel's short search; empty for the other tags.
    static std::string panelFindWhat(const std::string& tag);
};

}  // namespace vardel
