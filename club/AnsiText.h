#pragma once
// The club's 8-bit Windows-1251 texts and the interface's Unicode texts.
#include <QString>
#include <string>

// A Windows-1251 text for a control.
QString fromAnsi(const std::string& text);
// A typed text as the club keeps it: Windows-1251 without control characters; characters the
// code page lacks are dropped.
std::string toAnsi(const QString& text);
