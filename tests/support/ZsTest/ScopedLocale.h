// Runs a scope under a C library locale (LC_ALL), as a program does after
// setlocale(LC_ALL, "") in a user's session: strtod, printf and the like then
// follow it. A locale the system lacks is generated with localedef into
// tests/locales of the build folder (next to the test programs) and found
// through LOCPATH; when neither works, available() is false and the test
// skips, saying why.
#pragma once

#include <cstdlib>
#include <string>

#include <clocale>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

class ScopedLocale
{
public:
    // name: e.g. "de_DE.UTF-8" (language_TERRITORY.UTF-8).
    explicit ScopedLocale(const std::string& name)
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_previous = current ? current : "C";
        if (const char* path = std::getenv("LOCPATH")) {
            m_hadLocPath = true;
            m_previousLocPath = path;
        }
        if (std::setlocale(LC_ALL, name.c_str())) {
            m_available = true;
            return;
        }
        const std::string folder = LocaleFolder();
        if (folder.empty() || !Generate(folder, name)) {
            m_why = "the locale " + name + " is not installed and localedef could not generate it";
            return;
        }
        ::setenv("LOCPATH", folder.c_str(), 1);
        m_available = std::setlocale(LC_ALL, name.c_str()) != nullptr;
        if (!m_available)
            m_why = "the locale " + name + " generated in " + folder + " cannot be set";
    }
    ~ScopedLocale()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        if (m_hadLocPath)
            ::setenv("LOCPATH", m_previousLocPath.c_str(), 1);
        else
            ::unsetenv("LOCPATH");
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool available() const { return m_available; }
    const std::string& why() const { return m_why; }

private:
    static std::string LocaleFolder()
    {
        char exe[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0)
            return {};
        std::string dir(exe, static_cast<size_t>(n));
        dir.erase(dir.rfind('/'));
        return dir + "/locales";
    }

    // Generates into a private folder first and renames it into place, so
    // that test programs running side by side never see half a locale.
    static bool Generate(const std::string& folder, const std::string& name)
    {
        const std::string target = folder + "/" + name;
        struct stat st;
        if (::stat((target + "/LC_NUMERIC").c_str(), &st) == 0)
            return true;
        const size_t dot = name.find('.');
        if (dot == std::string::npos)
            return false;
        ::mkdir(folder.c_str(), 0755);
        std::string work = folder + "/.generating-XXXXXX";
        if (!::mkdtemp(&work[0]))
            return false;
        const std::string command = "localedef -i '" + name.substr(0, dot) + "' -f '" + name.substr(dot + 1) + "' '"
            + work + "/" + name + "' >/dev/null 2>&1";
        // localedef may warn (and say so in its exit status) yet write a usable locale.
        const int status = std::system(command.c_str());
        const bool made = ::stat((work + "/" + name + "/LC_NUMERIC").c_str(), &st) == 0;
        if (!made || ::rename((work + "/" + name).c_str(), target.c_str()) != 0) {
            if (std::system(("rm -rf '" + work + "/" + name + "'").c_str()) != 0 && status == 0)
                return false;
        }
        ::rmdir(work.c_str());
        return ::stat((target + "/LC_NUMERIC").c_str(), &st) == 0;
    }

    std::string m_previous;
    std::string m_previousLocPath;
    bool m_hadLocPath = false;
    bool m_available = false;
    std::string m_why;
};
