/*
 * Turns file names into picture identifiers and sprite numbers, and checks the names written in
 * catalogue files. Letters and digits are compared as plain ASCII ranges, so the result does not
 * depend on the locale. Both file-name functions first drop ".png", in lower case only.
 */
#include "tools/catalogue/identifiers.h"

namespace qv::catalogue {

namespace {

bool Upper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Stem(std::string_view file) {
    constexpr std::string_view png = ".png";
    if (file.size() >= png.size() && file.substr(file.size() - png.size()) == png) file.remove_suffix(png.size());
    return file;
}

} // namespace

std::string PictureIdentifier(std::string_view file) {
    std::string id(kPicturePrefix);
    for (char c : Stem(file)) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        id += Upper(c) || Digit(c) ? c : '_';
    }
    return id;
}

std::string NameFault(std::string_view name) {
    if (name.empty()) return "is empty";
    if (!Upper(name.front())) return "must begin with an upper-case letter";
    for (char c : name)
        if (!Upper(c) && !Digit(c) && c != '_') return "may hold only upper-case letters, digits and '_'";
    // C++ reserves identifiers that hold "__" for the implementation.
    if (name.back() == '_' || name.find("__") != std::string_view::npos) return "may not end in '_' or hold \"__\"";
    if (name.substr(0, kPicturePrefix.size()) == kPicturePrefix)
        return "begins with " + std::string(kPicturePrefix) + ", which only the pictures take";
    return "";
}

int TrailingNumber(std::string_view file) {
    std::string_view stem = Stem(file);
    std::size_t at = stem.size();
    while (at > 0 && Digit(stem[at - 1])) --at;
    // At most six digits keep n within an int: "MO999999.png" gives 999999, while a seventh digit
    // gives -1.
    if (at == stem.size() || stem.size() - at > 6) return -1;
    int n = 0;
    for (char c : stem.substr(at)) n = n * 10 + (c - '0');
    return n;
}

} // namespace qv::catalogue
