#include "platform/services/desktop_services.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "platform/services/curl_http_client.h"
#include "platform/services/files.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/fetch_http_client.h"
#endif

namespace engine {

FixedDataFolder::FixedDataFolder(std::string path, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
  // Create each missing folder of the path.
  for (size_t i = 1; i <= path_.size(); ++i)
    if (i == path_.size() || path_[i] == '/') ::mkdir(path_.substr(0, i).c_str(), 0700);
}

std::string userDataHome(const char* xdgDataHome, const char* home) {
  // The XDG rule: a value that is empty or not an absolute path is ignored.
  // The root itself is never a data home either.
  auto usable = [](const char* p) {
    return p && p[0] == '/' && std::string_view(p).find_first_not_of('/') != std::string_view::npos;
  };
  if (usable(xdgDataHome)) return xdgDataHome;
  if (usable(home)) return std::string(home) + "/.local/share";
  return "";
}

std::shared_ptr<DataFolder> prefPathDataFolder(const char* org, const char* app) {
  std::string path;
#if defined(__linux__) && !defined(__ANDROID__)
  // SDL joins an empty XDG_DATA_HOME to the app's name, which puts the saves
  // at the root of the file system; the folder is found here instead.
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/')
    if (const passwd* user = ::getpwuid(::geteuid())) home = user->pw_dir;
  const std::string dataHome = userDataHome(std::getenv("XDG_DATA_HOME"), home);
  if (!dataHome.empty()) {
    const std::string folder = dataHome + "/" + org + "/" + app;
    if (prepareWritableFolder(folder).empty()) path = folder + "/";
  }
#else
  if (char* p = SDL_GetPrefPath(org, app)) {
    path = p;
    SDL_free(p);
  }
#endif
  return std::make_shared<FixedDataFolder>(path);
}

std::vector<std::string> SdlSystemLanguage::preferred() const {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (SDL_Locale* l = locales; l->language; ++l) {
    std::string code = l->language;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    out.push_back(code);
  }
  SDL_free(locales);
  return out;
}

bool isWebAddress(const std::string& url) {
  auto starts = [&](const char* p) {
    size_t n = std::char_traits<char>::length(p);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  if (!starts("http://") && !starts("https://")) return false;
  // No control characters or spaces: the address goes to another program.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool SdlBrowser::open(const std::string& url) {
  if (!isWebAddress(url)) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

FilePreferenceStore::FilePreferenceStore(std::string path) : path_(std::move(path)) { load(); }

// The store holds a handful of keys; a larger file is not one of ours.
constexpr size_t kMaxPreferenceBytes = 64 * 1024;

void FilePreferenceStore::load() {
  if (path_.empty()) return;
  auto content = readWholeFile(path_, kMaxPreferenceBytes);
  if (!content) return;
  std::istringstream in(*content);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // edited elsewhere
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Only a whole number counts: "coin=5x" is junk, not 5.
    int v = 0;
    const char* b = line.data() + eq + 1;
    const char* e = line.data() + line.size();
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec == std::errc() && p == e) values_[line.substr(0, eq)] = v;
  }
}

std::optional<int> FilePreferenceStore::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void FilePreferenceStore::setInt(const std::string& key, int value) {
  // Keys are the game's own words; a key with '=' or a line break would
  // corrupt the file, so such keys are refused.
  if (key.find_first_of("=\n\r") != std::string::npos) return;
  values_[key] = value;
  if (path_.empty()) return;  // no data folder: kept for this run only
  std::string out;
  for (auto& [k, v] : values_) out += k + "=" + std::to_string(v) + "\n";
  replaceFileAtomically(path_, out);
}

Services desktopServices(std::shared_ptr<DataFolder> dataFolder, Assets assets) {
  Services s;
  s.assets = std::move(assets);
  // Without a data folder the preferences live in memory only, rather than
  // in a file at the root of the file system.
  std::string folder = dataFolder ? dataFolder->path() : std::string();
  std::string prefs = folder.empty() ? std::string() : folder + "/preferences.txt";
  s.dataFolder = std::move(dataFolder);
  s.language = std::make_shared<SdlSystemLanguage>();
  s.app = std::make_shared<FlagAppControl>();
  s.browser = std::make_shared<SdlBrowser>();
#ifdef __EMSCRIPTEN__
  s.http = std::make_shared<FetchHttpClient>();
#else
  s.http = std::make_shared<CurlHttpClient>();
#endif
  s.preferences = std::make_shared<FilePreferenceStore>(prefs);
  s.events = std::make_shared<EventQueue>();
  return s;
}

}  // namespace engine
