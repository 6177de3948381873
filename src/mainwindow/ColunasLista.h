#pragma once

class QTreeView;

namespace panelora {

class ModeloListaReceitas;

// The columns of `lstVwReceitas`: each as wide as given, or wider where its header, or the
// widest calorie total the list shows, would not fit; the header marks the sort column.
void ConfigurarColunas(QTreeView* lista, const ModeloListaReceitas* modelo);

}  // namespace panelora
