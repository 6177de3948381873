#pragma once

#include <QTranslator>

#include <memory>

namespace panelora {

// Qt's own texts (file dialogs, standard buttons, the text fields' menu) in Brazilian
// Portuguese, like the rest of the program, while the returned translation lives. None
// when the system has no such translation; Qt's texts then stay in English.
std::unique_ptr<QTranslator> InstalarTraducoesQt();

}  // namespace panelora
