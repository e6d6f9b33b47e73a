#pragma once

#include <functional>

class QDialog;

// Runs a prepared modal dialog and returns its result (QDialog::Accepted or
// QDialog::Rejected). The program runs it with exec(); tests answer it
// without entering a modal loop.
using DialogRunner = std::function<int(QDialog&)>;

DialogRunner ExecDialogRunner();
