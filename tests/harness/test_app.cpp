#include "harness/test_app.h"

#include "app/windows.h"

#include <QFile>

namespace corvanta {

test_app::test_app() {
    registry.set_quit_action([this] { ++quit_requests; });
}

test_app::~test_app() = default;

QString test_app::path(const QString& name) const {
    return folder.file_path(name);
}

void test_app::write_file(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray test_app::read_file(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool test_app::has_file(const QString& name) const {
    return QFile::exists(path(name));
}

void register_all_windows(test_app& app) {
    register_windows(app.context);
}

} // namespace corvanta
