#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

namespace panelora {

// What a print queue is set to, as the queue holds it.
struct AjustesFila {
    int copias = 1;
    bool paisagem = false;
    int resolucao = 300;  // dots per inch
    bool colorida = false;
};

// A printer on one of the system's print queues. Qt Print Support, which it needs, lives in a
// module loaded on the first print: that library would cost every start of the window.
class FilaImpressao {
  public:
    virtual ~FilaImpressao() = default;
    // The queue printed to; empty when the system has none.
    virtual QString Nome() const = 0;
    virtual void Escolher(const QString& nome) = 0;
    virtual AjustesFila Ajustes() const = 0;
    // A setting the queue refuses leaves its own.
    virtual void Ajustar(const AjustesFila& ajustes) = 0;
    // Painting on it and ending the painting sends a job.
    virtual QPagedPaintDevice& Dispositivo() = 0;
};

// The module's calls: the system's queues by name, and a printer on the default queue (the
// caller's to delete).
struct ModuloImpressao {
    QStringList (*filas)();
    FilaImpressao* (*criar)();
};

inline constexpr char kModuloImpressao[] = "panelora_impressao";
// extern "C" const ModuloImpressao* panelora_modulo_impressao()
inline constexpr char kEntradaImpressao[] = "panelora_modulo_impressao";

}  // namespace panelora
