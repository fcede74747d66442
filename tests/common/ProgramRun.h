#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>

// One of the project's programs run as a user runs it from a shell: its exit code
// and everything it wrote (standard output and error together).
struct Outcome {
    int exitCode;
    std::string output;
};

inline Outcome runProgram(const std::string& program, const std::string& arguments, const std::string& environment = "")
{
    const std::string command = environment + " " + program + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
