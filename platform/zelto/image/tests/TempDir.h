/*
 * Gives a test its own uniquely named folder under TMPDIR, or /tmp when that is unset or empty,
 * and deletes it when the object goes out of scope.
 */
#pragma once

#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh folder for one test, removed with its files afterwards.
class TempDir
{
public:
    TempDir()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zeltoimage-XXXXXX";
        // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated
        // buffer.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()))
            m_path = name.data();
    }
    ~TempDir()
    {
        for (const std::string& file : files())
            unlink((m_path + "/" + file).c_str());
        // rmdir removes only an empty folder, so the files must go first.
        rmdir(m_path.c_str());
    }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Bare names in directory order, which is not sorted.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(m_path.c_str())) {
            while (dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            closedir(dir);
        }
        return names;
    }

private:
    std::string m_path;
};
