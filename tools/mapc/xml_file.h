// An XML file read whole with pugixml, and the line of any of its nodes (pugixml tells byte
// offsets; messages tell lines).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "tools/common/records.h"

namespace qv::mapc {

class XmlFile {
public:
    // Reads and parses the file; false (with the error in `errors`) when it cannot.
    bool Load(const std::string& path, tools::Errors& errors);

    const pugi::xml_document& Doc() const { return doc_; }
    const std::string& Path() const { return path_; }
    // The line of a byte offset of the file, from 1.
    int LineAt(std::ptrdiff_t offset) const;
    int LineOf(const pugi::xml_node& node) const { return LineAt(node.offset_debug()); }
    // "FILE:LINE: reason".
    std::string Message(const pugi::xml_node& node, const std::string& reason) const;

private:
    std::string path_;
    std::string text_;
    std::vector<std::size_t> starts_; // the offset of each line's first byte
    pugi::xml_document doc_;
};

} // namespace qv::mapc
