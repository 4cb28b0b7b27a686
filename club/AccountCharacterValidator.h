#pragma once
// Lets through only the characters the account fields accept for a typed character: green
// ones, and yellow ones (Russian letters) where allowRussian is set.
#include <QValidator>

class AccountCharacterValidator : public QValidator {
public:
    AccountCharacterValidator(bool allowRussian, QObject* parent) : QValidator(parent), allowRussian_(allowRussian) {}
    State validate(QString& input, int& position) const override;

private:
    bool allowRussian_;
};
