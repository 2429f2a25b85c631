// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/YearAtGlance.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

class CProfile;
class CTresslinDoc;
class QComboBox;
class QListWidget;
class QTableWidget;

// The year at a glance's picture: the page, drawn on the screen as on paper.
class CGlancePicture : public CScrollView {
    Q_OBJECT
public:
    CGlancePicture(const CTresslinDoc*& pDoc, const CGlanceYear& year, QWidget* pParent);
    void OnDraw(CDC* pDC) override;

private:
    const CTresslinDoc*& m_pDoc;
    const CGlanceYear& m_year;
};

// Window > Year at a Glance: a year of the log chosen from the years it has, latest first, its
// picture, and beside it the same figures as a plain table and list that assistive technology
// reads. Every change to the log redraws it; File > Print prints the picture.
class CGlanceView : public CView {
    Q_OBJECT
public:
    // `settings` (the service intervals) outlive the view.
    explicit CGlanceView(const CProfile& settings);

    void OnUpdate(CView* pSender, long lHint, CObject* pHint) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    const CGlanceYear& Year() const { return m_year; }
    QComboBox* YearBox() const { return m_pYears; }

protected:
    // The log may have changed while another of its windows was in front.
    void showEvent(QShowEvent* pEvent) override;

private:
    // The figures of the chosen year, in the picture, the table and the list.
    void ShowYear();

    const CProfile& m_settings;
    const CTresslinDoc* m_pDoc = nullptr;
    CGlanceYear m_year;
    QComboBox* m_pYears;
    CGlancePicture* m_pPicture;
    QTableWidget* m_pTable;
    QListWidget* m_pFigures;
};
