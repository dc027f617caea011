#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/common/patch/PatchWindowRow.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CGrid;
class COnOffButton;
class CPatchEditor;
class IGenericEditorPluginInterface;

/// A patch window: a setup panel with its buttons over the window's matrices, which share one row header and scroll
/// together vertically. The cursor's row is lit in the header.
class TPatchWindow : public QWidget, public TEditorExtensions {
    Q_OBJECT

public:
    TPatchWindow(IGenericEditorPluginInterface* addOn, const PatchWindowRow& row);

    HRESULT SetMemAPI(IMemAPI* memApi) override;
    // Nothing is kept in the layout.
    HRESULT SavePrivateData(QVariant*) override { return E_NOTIMPL; }
    HRESULT RestorePrivateData(const QVariant*) override { return E_NOTIMPL; }

    COnOffButton* libraryButton() const { return m_libraryButton; }
    CPatchEditor* matrix(int index) const { return m_matrices.at(index); }
    /// -1 before the cursor first enters a row.
    int currentRow() const { return m_currentRow; }

public slots:
    void onRowHeaderCreate(QWidget* cell);
    void cursorMoved(int column, int row);
    void kbCursorMoved(int column, int row);
    void onVerticalPairModeChange(int mode);
    /// The question before a change of a matrix's patch; each window asks by the rule of its matrices.
    void confirmPatch(CGrid* grid, int row, int field, int proposed);
    void confirmPatchInsertOutput(CGrid* grid, int row, int port, int proposed);
    void confirmPatchInsertInput(CGrid* grid, int row, int field, int proposed);
    void clearSelectedHeader();
    void doClearAll();
    void doPreset();

private:
    QWidget* buildSetupGroup();
    /// What shows every matrix whole.
    QSize fullSize() const;
    void buildMatrices(QWidget* site);
    void linkScrolling();
    CPatchEditor* editorOf(const CGrid* grid) const;

    const PatchWindowRow& m_row;
    TPatchRowHeader* m_header = nullptr;
    QWidget* m_setupGroup = nullptr;
    COnOffButton* m_libraryButton = nullptr;
    std::vector<CPatchEditor*> m_matrices;
    std::vector<QPointer<QWidget>> m_rowCells;
    int m_currentRow = -1;
};
