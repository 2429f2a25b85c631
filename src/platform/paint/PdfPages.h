#pragma once

#include <QString>

#include <functional>

class CDC;

// Writes pages into a PDF file: US Letter, portrait, margins of 0.25 inch all round, each page's
// origin at the top left of its printable area. `countPages` is told the printable height in
// 0.01 inch and gives the number of pages; `drawPage` draws page nPage (1-based) on a page
// surface. The file appears only once every page is drawn and written; otherwise nothing is
// left at `path`, the result is false and `error` says why. Needs a QGuiApplication.
bool WritePdfPages(const QString& path, const std::function<int(int nPageHeight)>& countPages,
                   const std::function<void(CDC& dc, int nPage, int nPageHeight)>& drawPage,
                   QString& error);
