// Writes the signal masks this program was started with, the "SigBlk", "SigIgn" and "SigCgt" lines
// of /proc/self/status, into the file named by its first argument (written whole, then renamed
// into place): what a program started by the launcher got from it.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    std::ifstream status("/proc/self/status");
    std::string text;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0 || line.rfind("SigCgt:", 0) == 0)
            text += line + '\n';
    }
    const std::string temporary = std::string(argv[1]) + ".part";
    FILE *out = std::fopen(temporary.c_str(), "we");
    if (!out)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written && std::rename(temporary.c_str(), argv[1]) == 0 ? 0 : 1;
}
