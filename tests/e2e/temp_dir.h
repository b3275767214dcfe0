// A temporary folder of its own for each run of the programs, removed with
// everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace e2e {

class TempDir {
  public:
    TempDir() {
        char tmpl[] = "/tmp/e2e_XXXXXX";
        const char* d = mkdtemp(tmpl);
        path_ = d ? d : "/tmp";
    }
    ~TempDir() {
        const std::string cmd = "rm -rf '" + path_ + "'";
        if (std::system(cmd.c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", path_.c_str());
    }
    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream f(path_ + "/" + name, std::ios::binary);
        f << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream f(path_ + "/" + name, std::ios::binary);
        if (!f) return "<missing>";
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

  private:
    std::string path_;
};

}  // namespace e2e
