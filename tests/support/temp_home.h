// A temporary home folder: HOME (and so the documents folder) points into a fresh
// scratch folder for the object's life, and is restored afterwards.
#pragma once

#include <string>

namespace qvtest {

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    const std::string& Path() const { return path_; }
    // HOME + "/Documents", created.
    std::string Documents() const { return path_ + "/Documents"; }

private:
    std::string path_;
    std::string old_home_;
    bool had_home_ = false;
};

// A fresh scratch folder, deleted with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes bytes to a file, creating parent folders.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFileText(const std::string& path);

} // namespace qvtest
