// The page's way to hand the "Kendi Sorularım" screen a file: the browser's
// file chooser (a hidden <input type=file> the page keeps, opened by the tap on
// "Dosya Seç"). The chosen file is copied into the in-memory folder kChosenDir
// under a name of the app's own (its extension kept when it is one the import
// reads), then Module._ov_web_open_file hands it to the screen. The imported bank
// lands in the data folder, which the page keeps in IndexedDB.
#include <emscripten.h>

#include <string>

#include "platform/engine/hand_over.h"
#include "screens/kendi_sorularim.h"

namespace {

// Opens the page's file chooser; 0 when the page has none.
EM_JS(int, ov_web_choose_file, (), {
    var input = document.getElementById('ov-dosya');
    if (!input) {
        input = document.createElement('input');
        input.type = 'file';
        input.id = 'ov-dosya';
        input.accept = '.xml,.gift,.txt,.csv,.zip,text/xml,text/plain,text/csv,application/zip';
        input.setAttribute('aria-label', 'Kendi Sorularım: soru dosyası');
        // Out of sight but not display:none, so the browser (and a test) can still use it.
        input.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;';
        input.addEventListener('change', function () {
            var file = input.files && input.files[0];
            if (!file) return;
            file.arrayBuffer().then(function (data) {
                var ext = (file.name.match(/\.([A-Za-z]+)$/) || ['', ''])[1].toLowerCase();
                if (['xml', 'gift', 'txt', 'csv', 'zip'].indexOf(ext) < 0) ext = 'txt';
                var dir = '/tmp/ovelta-secilen';
                FS.mkdirTree(dir);
                var path = dir + '/kaynak.' + ext;
                FS.writeFile(path, new Uint8Array(data));
                input.value = '';
                Module.ccall('ov_web_open_file', null, ['string', 'string'], [path, file.name]);
                if (Module._ov_web_wake) Module._ov_web_wake();
            }, function (e) { console.warn('ovelta: the chosen file could not be read: ' + e); });
        });
        document.body.appendChild(input);
    }
    input.click();
    return 1;
});

bool ChooseInPage() { return ov_web_choose_file() != 0; }

struct WebFileChooserInstall {
    WebFileChooserInstall() { KendiSorularim::SetFileChooser(ChooseInPage); }
};
const WebFileChooserInstall webFileChooserInstall;

}  // namespace

// The page read a chosen file into `path`; `name` is the file's name on the phone.
extern "C" EMSCRIPTEN_KEEPALIVE void ov_web_open_file(const char* path, const char* name) {
    ov::HandOver::Post([path = std::string(path), name = std::string(name)] { KendiSorularim::FileChosen(path, name); });
}
