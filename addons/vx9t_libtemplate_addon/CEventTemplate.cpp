/*
 * Builds a window around a single list and fills it with the events of a console. The constructor
 * creates and colours the list and has languageChange set the titles and column sizes;
 * goSetupWindow then hands the list and the memory interface to the filler, which is asked for the
 * rows. The list gets no rows from this class before goSetupWindow is called.
 */
#include "addons/vx9t_libtemplate_addon/CEventTemplate.h"

#include "addons/vx9t_libtemplate_addon/LibraryColours.h"
#include "utilities/Theme.h"
#include "widgets/controls/list/CListWidge.h"

#include <QGridLayout>

namespace {

constexpr QSize kFirstSize{700, 593};
constexpr QSize kMinimumSize{700, 530};
using NSLibraryCommon::kListBack;
constexpr QColor kTitle{206, 203, 204};
constexpr int kMinimumListWidth = 59;
constexpr int kMargin = 11;
constexpr int kSpacing = 6;

} // namespace

CEventTemplate::CEventTemplate(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(name ? name : "CEventTemplate");
    setMinimumSize(kMinimumSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, NSLibraryCommon::kWindowBack);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont font = this->font();
    font.setFamily(Theme::kBigFont);
    setFont(font);

    auto* layout = new QGridLayout(this);
    layout->setObjectName("CEventTemplateLayout");
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    m_list = new CListWidge(this, "cListEvent");
    // The list keeps its own width, and a taller window gives it more height.
    m_list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->setMinimumWidth(kMinimumListWidth);
    QPalette listColours = m_list->palette();
    listColours.setColor(QPalette::Base, kListBack);
    m_list->setPalette(listColours);
    m_list->setColTitle(kTitle);
    // On the light title bar, the titles are as dark as the rows.
    m_list->setColourTitleTxt(kListBack);
    m_list->setColNormText(NSLibraryCommon::kListText);
    m_list->setColSelectBack(NSLibraryCommon::kListText);
    m_list->setColSelectText(NSLibraryCommon::kSelectedText);
    m_list->setDoCentreSel(true);
    layout->addWidget(m_list, 0, 0);
    // Works on m_list, so the list has to exist by now.
    languageChange();
    // expandedTo takes the larger width and the larger height separately, so the window opens at
    // 700 by 593 or more.
    resize(sizeHint().expandedTo(kFirstSize));
}

void CEventTemplate::languageChange()
{
    setWindowTitle(tr("Form1"));
    m_list->setColTitles("No.;EVENT TRIGGER;SCENE TITLE");
    m_list->setColSizes("67.3;135.2;67.3:300.3");
}

void CEventTemplate::goSetupWindow(IMemAPI* memApi, const int kind)
{
    // Both members are set before the fill, which is passed nothing but the kind.
    m_filler.list = m_list;
    m_filler.memory = memApi;
    m_filler.fillEventList(kind);
}
