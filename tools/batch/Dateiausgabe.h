#pragma once

#include <streambuf>
#include <vector>

namespace umw::batch {

// A stream buffer onto a file descriptor that keeps the errno of the first failed write, so a
// full disk behind a redirected standard output is reported with its reason. After a failure
// nothing more is written.
class Dateiausgabe : public std::streambuf {
public:
    explicit Dateiausgabe(int fd);
    ~Dateiausgabe() override;
    Dateiausgabe(const Dateiausgabe&) = delete;
    Dateiausgabe& operator=(const Dateiausgabe&) = delete;

    int fehler() const { return fehler_; }  // errno of the failed write, 0 while all went well

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool leeren();

    int fd_;
    int fehler_ = 0;
    std::vector<char> puffer_;
};

}  // namespace umw::batch
