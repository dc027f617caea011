/*
 * Sends the stored index and descriptor on, with the modifier keys as they are when the item is
 * chosen.
 */
#include "genericeditor/TSlotRouter.h"

#include "utilities/Widgets.h"

TSlotRouter::TSlotRouter(QObject* parent, TAddOnDescriptor& descriptor, quint32 index)
    : QObject(parent), m_descriptor(descriptor), m_index(index)
{
}

void TSlotRouter::menuActionRouter()
{
    emit trigger_editor_helper(m_index, &m_descriptor, NS_Utilities::modifierState());
}
