// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/YearAtGlance.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

#include <vector>

class CProfile;
class CTresslinDoc;
class QComboBox;
class QListWidget;
class QSplitter;
class QTableWidget;

// The year at a glance's picture: the page, drawn on the screen as on paper.
class CGlancePicture : public CScrollView {
    Q_OBJECT
public:
    CGlancePicture(const CTresslinDoc*& pDoc, const CGlanceYear& year, QWidget* pParent);
    void OnDraw(CDC* pDC) override;
    // The page's whole width, with the scroll bar beside it.
    QSize sizeHint() const override;

private:
    const CTresslinDoc*& m_pDoc;
    const CGlanceYear& m_year;
};

// Window > Year at a Glance: a year of the log chosen from the years it has, latest first, its
// picture, and beside it the same figures as a plain table and list that assistive technology
// reads. The years run from the day the tax summary was given for the log's latest year (see
// GlanceYearStart), else they are calendar years. Every change to the log redraws it; File > Print
// prints the picture.
class CGlanceView : public CView {
    Q_OBJECT
public:
    // `settings` (the service intervals, the years' starts) outlive the view.
    explicit CGlanceView(const CProfile& settings);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, long lHint, CObject* pHint) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    const CGlanceYear& Year() const { return m_year; }
    QComboBox* YearBox() const { return m_pYears; }

protected:
    // The log may have changed while another of its windows was in front, and a year's start
    // while a dialog was.
    void showEvent(QShowEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    // The table goes under the picture when beside it would be too narrow.
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The figures of the chosen year, in the picture, the table and the list.
    void ShowYear();

    const CProfile& m_settings;
    const CTresslinDoc* m_pDoc = nullptr;
    CGlanceYear m_year;
    std::vector<TaxYearSpan> m_years; // as the drop-down lists them
    QSplitter* m_pBody;
    bool m_bSized = false; // the picture and the table have been given their first sizes
    QComboBox* m_pYears;
    CGlancePicture* m_pPicture;
    QTableWidget* m_pTable;
    QListWidget* m_pFigures;
};
