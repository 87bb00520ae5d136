// QPainter needs a QGuiApplication for fonts. Created only when tests run, not when they are
// listed, and always on the off-screen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

namespace {

class GuiUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "umw_test_render";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr) app_ = new QGuiApplication(argc, argv);
    }

private:
    QGuiApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const umgebung = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

}  // namespace
