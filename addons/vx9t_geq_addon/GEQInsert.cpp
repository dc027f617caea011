// The insert of the unit: where it lies, the name of that channel, and the question before it moves.
#include "addons/common/CSearchablePopup.h"
#include "addons/common/FollowCell.h"
#include "addons/common/PatchConfirmations.h"
#include "addons/common/PatchNames.h"
#include "addons/common/units/TCoalescedCall.h"
#include "addons/common/units/TUnitSelector.h"
#include "addons/vx9t_geq_addon/GEQ.h"
#include "addons/vx9t_geq_addon/GEQLayout.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CNameEditor.h"

#include <QScopedValueRollback>

using namespace GEQLayout;

namespace {

constexpr int kLastInputPoint = 56;
constexpr int kLastOutputPoint = 92;
constexpr QColor kInputPoint{165, 207, 211};
constexpr QColor kOutputPoint{255, 150, 0};
constexpr QColor kMonitorPoint{255, 255, 255};
constexpr QColor kPopupGround{20, 30, 49};
constexpr QColor kNameGround{30, 20, 49};
constexpr int kNameLength = 4;

QColor pointColour(int value)
{
    return value <= kLastInputPoint ? kInputPoint : value <= kLastOutputPoint ? kOutputPoint : kMonitorPoint;
}

void setColours(QWidget* widget, const QColor& text, const QColor& ground)
{
    QPalette colours = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, text);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        colours.setColor(role, ground);
    widget->setPalette(colours);
}

} // namespace

void GEQ::buildInsert()
{
    insert = Form::addPopup(main_frame, "insert", kInsertPopup,
                            {kInsertColumns, kInsertLabel.width(), Table::GeqSources}, {});
    insert->setgroupMatchCnt(kInsertGroupMatches);
    setColours(insert, kInputPoint, kPopupGround);
    insert->setButtonTextColor(kInputPoint);

    insertName = Form::add<CNameEditor>(main_frame, "insertName", kInsertName);
    insertName->setFrame(false);
    insertName->setAlignment(Qt::AlignCenter);
    insertName->setMaxLength(kNameLength);
    insertName->setFocusPolicy(Qt::ClickFocus);
    setColours(insertName, PatchNames::kInputName, kNameGround);
    insertName->hide();
}

void GEQ::connectInsertName()
{
    m_insertNameObserver = TNameObserver::CreateAndConnect(insertName, PatchNames::nameAddress(), false);
}

void GEQ::connectInsert()
{
    IMemAPI& memory = *memAPI();
    m_inPatch = CSimpleNotifier::Create(memory, this, "FEkPatchInGEQSrc/kGEQIn", -1, SLOT(setInsertSelection(int)));
    m_outPatch = CSimpleNotifier::Create(memory, this, "FEkPatchOutGEQSrc/kGEQIn", -1, SLOT(setInsertSelection(int)));
    connect(insert, qOverload<int>(&CPopup::selectionChanged), this, &GEQ::setInsertSelectionByUI);
    // It searches nothing: it gives the question the unit.
    m_insertSource = new CSearchablePopup(this);
    m_insertSource->setPopup(insert);
    m_insertSource->setMemAPI(&memory);
    m_insertSource->setValueSource(unitSelection());
    insert->setUserConfirmAction(new NSPatchCommon::GEQPatchIConfirmUserAction(&memory, this, m_insertSource));
    followCell(this, memory, "00kSetupPairMode/kPairMode", 0, &GEQ::relabelInsertPoints);
}

void GEQ::setInsertSelectionByUI(int value)
{
    if (!m_inPatch || !m_outPatch)
        return;
    insert->setButtonTextColor(pointColour(value));
    if (m_followingConsole)
        return;
    // The console clears the other half.
    if (value <= 0) {
        m_inPatch->setValue(0);
        m_outPatch->setValue(0);
    } else {
        (value <= kLastInputPoint ? m_inPatch : m_outPatch)->setValue(value);
    }
}

void GEQ::setInsertSelection(int value)
{
    if (m_inPatch && m_outPatch) {
        const int in = m_inPatch->getValue();
        const int out = m_outPatch->getValue();
        if (in != out)
            value = out != 0 ? out : in;
    }
    setInsertNameSelection(value);
    if (value != m_currentInsert) {
        m_currentInsert = value;
        m_insertUpdates->request();
    }
}

void GEQ::setInsertNameSelection(int value)
{
    if (m_insertNameObserver && memAPI())
        PatchNames::showName(*memAPI(), *m_insertNameObserver, *insertName, PatchNames::kInsertPoints, value);
}

void GEQ::relabelInsertPoints(int)
{
    // The list is built once: without a rebuild its face went on naming the point by the old numbering. The rebuilt
    // list shows the same point, which is no pick to write.
    const QScopedValueRollback following(m_followingConsole, true);
    insert->forceDynamicListRecreation();
}

void GEQ::doSetInsertSelection()
{
    // The popup follows the console here. Taken for the user's pick, a value still missing one of the two parameters
    // would be written back and clear the other.
    const QScopedValueRollback following(m_followingConsole, true);
    insert->setSelection(m_currentInsert);
}
