/*
 * Makes a picture the window's central widget, which the window then owns, and fixes first the
 * picture's size and then the window's to match.
 */
#include "frame/chalk_board.h"

#include "platform/geometry.h"
#include "platform/image_control.h"

#include <QMainWindow>

namespace corvanta {

image_control* chalk_board_client(QMainWindow& window, picture_cache& pictures) {
    auto* client = new image_control(pictures, &window);
    client->setFixedSize(twips(8040), twips(4260));
    window.setCentralWidget(client);
    window.setFixedSize(client->size());
    return client;
}

} // namespace corvanta
