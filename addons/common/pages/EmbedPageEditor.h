#pragma once

#include "platform/com/Result.h"

#include <functional>

class QWidget;

/// Opens another add-on's editor, hidden, into `*out`, as IClientServices::OpenEditor does.
using PageEditorOpener = std::function<HRESULT(QWidget** out)>;

/// Opens an editor for `page` and moves it in, shown, laid out to fill the page. Null, and the page stays as it was,
/// when the editor cannot be opened. Null too when the page already has a layout: then it holds an editor or controls
/// of its own, and nothing is opened.
QWidget* embedPageEditor(QWidget& page, const PageEditorOpener& open);
