// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// The program's message box: an exclamation icon, one OK button (Yes, No and Cancel for
// MB_YESNOCANCEL; Yes and No, No the default, for MB_YESNO), captioned with the application
// title.
std::unique_ptr<QMessageBox> CreateWarningBox(const QString& text, unsigned type,
                                              const QString& title, QWidget* pParent = nullptr);
// Shows it modally over the active window and returns IDOK, IDYES, IDNO or IDCANCEL.
int ShowWarningBox(const QString& text, unsigned type, const QString& title);
// Makes every AfxMessageBox show the warning box with this caption.
void InstallWarningBox(const QString& title);
