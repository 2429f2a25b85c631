// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class CDC;

// Draws pages into the bytes of a PDF file, which the caller saves as every file is saved
// (CDocument::SaveFile): US Letter, portrait, margins of 0.25 inch all round, each page's origin
// at the top left of its printable area. `countPages` is told the printable height in 0.01 inch
// and gives the number of pages; `drawPage` draws page nPage (1-based) on a page surface. False,
// with `error` saying why, when the PDF could not be started. Needs a QGuiApplication.
bool DrawPdfPages(const std::function<int(int nPageHeight)>& countPages,
                  const std::function<void(CDC& dc, int nPage, int nPageHeight)>& drawPage,
                  QByteArray& pdf, QString& error);
