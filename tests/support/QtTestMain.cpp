// The main of every test program that draws or opens windows: the tests run inside an
// application object, off screen unless a display is asked for, with the game's font
// stand-ins installed as the program installs them, and the program's report of an error
// thrown out of an event handler.
#include "platform/Fonts.h"
#include "platform/GameApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GameApplication app(argc, argv);
    installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
