#pragma once
// The one way a worker hands something to a QObject's thread (the window's): call runs there,
// through Qt's queued invocation, unless context is destroyed first (then Qt drops it).
//
// Qt's event queue orders everything the worker did before the hand-off before everything call
// does, but Qt is not built with ThreadSanitizer, so the sanitizer cannot see that order and would
// take every result a worker hands over for a data race. Under ThreadSanitizer the hand-off
// tells it: a release on the worker once the queued call is made, an acquire before call runs.
#include <QObject>

#include <functional>

void callOnThreadOf(QObject* context, std::function<void()> call);
