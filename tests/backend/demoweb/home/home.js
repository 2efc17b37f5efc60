// The demo home page: the games and news of the launcher's object "core", reached over the web
// channel on the port that the launcher hands to openConnection(). Backend texts go into the page
// as text only.
"use strict";

// The page's texts in every interface language of the launcher, in the terms the launcher's own
// windows use. "%1" is a percentage written as the language writes it.
var TEXTS = {
    en: { connecting: "Connecting…", connected: "", disconnected: "The launcher is not reachable.", games: "Games", news: "News",
          more: "More news", install: "Install", play: "Play", buy: "Buy", redeem: "Redeem key",
          update: "Update", repair: "Repair",
          INSTALLING: "Installing… %1", UPDATING: "Updating… %1", PAUSED: "Paused at %1", UNINSTALLING: "Uninstalling… %1" },
    ru: { connecting: "Подключение…", disconnected: "Лаунчер недоступен.", games: "Игры", news: "Новости",
          more: "Ещё новости", install: "Установить", play: "Играть", buy: "Купить", redeem: "Активировать ключ",
          update: "Обновить", repair: "Восстановить",
          INSTALLING: "Установка… %1", UPDATING: "Обновление… %1", PAUSED: "Пауза на %1", UNINSTALLING: "Удаление… %1" },
    cn: { connecting: "正在连接…", disconnected: "无法连接到启动器。", games: "游戏", news: "新闻",
          more: "更多新闻", install: "安装", play: "开始游戏", buy: "购买", redeem: "兑换激活码",
          update: "更新", repair: "修复",
          INSTALLING: "正在安装… %1", UPDATING: "正在更新… %1", PAUSED: "已暂停：%1", UNINSTALLING: "正在卸载… %1" },
    tw: { connecting: "正在連線…", disconnected: "無法連線到啟動器。", games: "遊戲", news: "最新消息",
          more: "更多消息", install: "安裝", play: "開始遊戲", buy: "購買", redeem: "兌換序號",
          update: "更新", repair: "修復",
          INSTALLING: "正在安裝… %1", UPDATING: "正在更新… %1", PAUSED: "已暫停：%1", UNINSTALLING: "正在解除安裝… %1" },
    fr: { connecting: "Connexion…", disconnected: "Le lanceur est injoignable.", games: "Jeux", news: "Actualités",
          more: "Plus d'actualités", install: "Installer", play: "Jouer", buy: "Acheter", redeem: "Activer une clé",
          update: "Mettre à jour", repair: "Réparer",
          INSTALLING: "Installation… %1", UPDATING: "Mise à jour… %1", PAUSED: "En pause à %1", UNINSTALLING: "Désinstallation… %1" },
    de: { connecting: "Verbinden…", disconnected: "Der Launcher ist nicht erreichbar.", games: "Spiele", news: "News",
          more: "Weitere News", install: "Installieren", play: "Spielen", buy: "Kaufen", redeem: "Key einlösen",
          update: "Aktualisieren", repair: "Reparieren",
          INSTALLING: "Installation… %1", UPDATING: "Aktualisierung… %1", PAUSED: "Angehalten bei %1", UNINSTALLING: "Deinstallation… %1" },
    it: { connecting: "Connessione…", disconnected: "Il launcher non è raggiungibile.", games: "Giochi", news: "Notizie",
          more: "Altre notizie", install: "Installa", play: "Gioca", buy: "Acquista", redeem: "Riscatta codice",
          update: "Aggiorna", repair: "Ripara",
          INSTALLING: "Installazione… %1", UPDATING: "Aggiornamento… %1", PAUSED: "In pausa al %1", UNINSTALLING: "Disinstallazione… %1" },
    pt: { connecting: "A ligar…", disconnected: "Não é possível contactar o launcher.", games: "Jogos", news: "Notícias",
          more: "Mais notícias", install: "Instalar", play: "Jogar", buy: "Comprar", redeem: "Ativar chave",
          update: "Atualizar", repair: "Reparar",
          INSTALLING: "A instalar… %1", UPDATING: "A atualizar… %1", PAUSED: "Em pausa nos %1", UNINSTALLING: "A desinstalar… %1" },
    es: { connecting: "Conectando…", disconnected: "No se puede acceder al launcher.", games: "Juegos", news: "Noticias",
          more: "Más noticias", install: "Instalar", play: "Jugar", buy: "Comprar", redeem: "Canjear clave",
          update: "Actualizar", repair: "Reparar",
          INSTALLING: "Instalando… %1", UPDATING: "Actualizando… %1", PAUSED: "En pausa al %1", UNINSTALLING: "Desinstalando… %1" },
    pl: { connecting: "Łączenie…", disconnected: "Launcher jest niedostępny.", games: "Gry", news: "Aktualności",
          more: "Więcej aktualności", install: "Zainstaluj", play: "Graj", buy: "Kup", redeem: "Aktywuj klucz",
          update: "Aktualizuj", repair: "Napraw",
          INSTALLING: "Instalowanie… %1", UPDATING: "Aktualizowanie… %1", PAUSED: "Wstrzymano przy %1", UNINSTALLING: "Odinstalowywanie… %1" },
    cs: { connecting: "Připojování…", disconnected: "Launcher není dostupný.", games: "Hry", news: "Novinky",
          more: "Další novinky", install: "Nainstalovat", play: "Hrát", buy: "Koupit", redeem: "Aktivovat klíč",
          update: "Aktualizovat", repair: "Opravit",
          INSTALLING: "Instalace… %1", UPDATING: "Aktualizace… %1", PAUSED: "Pozastaveno na %1", UNINSTALLING: "Odinstalace… %1" },
    ko: { connecting: "연결 중…", disconnected: "런처에 연결할 수 없습니다.", games: "게임", news: "뉴스",
          more: "뉴스 더 보기", install: "설치", play: "플레이", buy: "구매", redeem: "키 등록",
          update: "업데이트", repair: "복구",
          INSTALLING: "설치 중… %1", UPDATING: "업데이트 중… %1", PAUSED: "일시 중지됨: %1", UNINSTALLING: "제거 중… %1" },
    ar: { connecting: "جارٍ الاتصال…", disconnected: "تعذّر الوصول إلى المشغّل.", games: "الألعاب", news: "الأخبار",
          more: "المزيد من الأخبار", install: "تثبيت", play: "العب", buy: "شراء", redeem: "تفعيل مفتاح",
          update: "تحديث", repair: "إصلاح",
          INSTALLING: "جارٍ التثبيت… %1", UPDATING: "جارٍ التحديث… %1", PAUSED: "متوقف مؤقتًا عند %1", UNINSTALLING: "جارٍ إلغاء التثبيت… %1" },
    bg: { connecting: "Свързване…", disconnected: "Лаунчерът е недостъпен.", games: "Игри", news: "Новини",
          more: "Още новини", install: "Инсталиране", play: "Играй", buy: "Купи", redeem: "Активиране на ключ",
          update: "Актуализиране", repair: "Поправяне",
          INSTALLING: "Инсталиране… %1", UPDATING: "Актуализиране… %1", PAUSED: "Пауза при %1", UNINSTALLING: "Деинсталиране… %1" },
    he: { connecting: "מתבצעת התחברות…", disconnected: "לא ניתן להתחבר למשגר.", games: "משחקים", news: "חדשות",
          more: "עוד חדשות", install: "התקנה", play: "שחקו", buy: "רכישה", redeem: "מימוש מפתח",
          update: "עדכון", repair: "תיקון",
          INSTALLING: "בהתקנה… %1", UPDATING: "בעדכון… %1", PAUSED: "מושהה ב-%1", UNINSTALLING: "הסרת ההתקנה… %1" },
    ja: { connecting: "接続中…", disconnected: "ランチャーに接続できません。", games: "ゲーム", news: "ニュース",
          more: "さらにニュースを表示", install: "インストール", play: "プレイ", buy: "購入", redeem: "キーを引き換える",
          update: "アップデート", repair: "修復",
          INSTALLING: "インストール中… %1", UPDATING: "アップデート中… %1", PAUSED: "一時停止中: %1", UNINSTALLING: "アンインストール中… %1" },
    tr: { connecting: "Bağlanıyor…", disconnected: "Başlatıcıya ulaşılamıyor.", games: "Oyunlar", news: "Haberler",
          more: "Daha fazla haber", install: "Yükle", play: "Oyna", buy: "Satın al", redeem: "Kod etkinleştir",
          update: "Güncelle", repair: "Onar",
          INSTALLING: "Yükleniyor… %1", UPDATING: "Güncelleniyor… %1", PAUSED: "Duraklatıldı: %1", UNINSTALLING: "Kaldırılıyor… %1" },
    th: { connecting: "กำลังเชื่อมต่อ…", disconnected: "ไม่สามารถเชื่อมต่อกับลันเชอร์ได้", games: "เกม", news: "ข่าวสาร",
          more: "ข่าวสารเพิ่มเติม", install: "ติดตั้ง", play: "เล่น", buy: "ซื้อ", redeem: "แลกคีย์",
          update: "อัปเดต", repair: "ซ่อมแซม",
          INSTALLING: "กำลังติดตั้ง… %1", UPDATING: "กำลังอัปเดต… %1", PAUSED: "หยุดชั่วคราวที่ %1", UNINSTALLING: "กำลังถอนการติดตั้ง… %1" },
    vi: { connecting: "Đang kết nối…", disconnected: "Không thể kết nối với trình khởi chạy.", games: "Trò chơi",
          news: "Tin tức", more: "Thêm tin tức", install: "Cài đặt", play: "Chơi", buy: "Mua", redeem: "Kích hoạt mã",
          update: "Cập nhật", repair: "Sửa chữa",
          INSTALLING: "Đang cài đặt… %1", UPDATING: "Đang cập nhật… %1", PAUSED: "Đã tạm dừng ở %1", UNINSTALLING: "Đang gỡ cài đặt… %1" },
    ro: { connecting: "Se conectează…", disconnected: "Launcherul nu poate fi accesat.", games: "Jocuri", news: "Știri",
          more: "Mai multe știri", install: "Instalați", play: "Jucați", buy: "Cumpărați", redeem: "Activați o cheie",
          update: "Actualizați", repair: "Reparați",
          INSTALLING: "Se instalează… %1", UPDATING: "Se actualizează… %1", PAUSED: "Întrerupt la %1", UNINSTALLING: "Se dezinstalează… %1" }
};

// The language tag of each code where it is not the code itself, as the launcher's locale of the
// language names it: dates and numbers are written in its form (Arabic with Arabic digits, as the
// launcher writes them).
var TAGS = { cn: "zh-CN", tw: "zh-TW", pt: "pt-PT", ar: "ar-AE-u-nu-arab" };

var page = { socket: null, core: null, lang: "en", status: "connecting" };

function tag() {
    return TAGS[page.lang] || page.lang;
}

function percent(value) {
    return new Intl.NumberFormat(tag(), { style: "percent", maximumFractionDigits: 0 }).format(value / 100);
}

function text(key) {
    var table = TEXTS[page.lang] || TEXTS.en;
    var value = table[key] !== undefined ? table[key] : TEXTS.en[key];
    return value !== undefined ? value : "";
}

function setStatus(status) {
    page.status = status;
    document.getElementById("status").textContent = text(status);
}

// Writes the texts of the current language into the elements below `root` that name one.
function label(root) {
    var labelled = root.querySelectorAll("[data-text]");
    for (var i = 0; i < labelled.length; ++i)
        labelled[i].textContent = text(labelled[i].getAttribute("data-text"));
}

function setLanguage(lang, rtl) {
    page.lang = TEXTS[lang] ? lang : "en";
    document.documentElement.lang = tag();
    document.documentElement.dir = rtl ? "rtl" : "ltr";
    label(document);
    setStatus(page.status);
}

function gameList() {
    var games = page.core && Array.isArray(page.core.gamesModel) ? page.core.gamesModel.slice() : [];
    games.sort(function (a, b) { return (a.ordering || 0) - (b.ordering || 0); });
    return games;
}

function button(card, name, visible, action) {
    var element = card.querySelector("button." + name);
    element.hidden = !visible;
    element.onclick = visible ? action : null;
}

function renderGames() {
    var list = document.getElementById("games");
    var template = document.getElementById("game-card");
    var core = page.core;
    list.textContent = "";
    gameList().forEach(function (game) {
        var id = Number(game.id);
        var card = template.content.firstElementChild.cloneNode(true);
        label(card);
        card.id = "game-" + id;
        card.dataset.gameId = String(id);
        var logo = card.querySelector(".logo");
        var picture = String(game.small_feature_image || game.game_logo || "");
        if (/^https?:\/\//.test(picture))
            logo.src = picture;
        logo.onclick = function () { core.openGameByID(id); };
        card.querySelector(".name").textContent = String(game.name || "");
        card.querySelector(".genre").textContent = String(game.genre || "");

        // A web game has no program to install: it plays at once.
        var web = !game.executive_file;
        var owned = game.hasUserGame === true;
        var installed = game.installed === true;
        var busy = Number(core.currentGameId) === id && core.currentGameStatus !== "NONE";
        var state = card.querySelector(".state");
        var progress = card.querySelector(".progress");
        state.hidden = progress.hidden = !busy;
        if (busy) {
            var done = Math.max(0, Math.min(100, Number(core.progress) || 0));
            // A load of an installed game is its update.
            var status = core.currentGameStatus === "INSTALLING" && installed ? "UPDATING" : core.currentGameStatus;
            state.textContent = text(status).replace("%1", percent(done));
            progress.value = done;
        }
        // What the game's page offers: its update or its repair comes before playing it. Update
        // starts through the launcher's play request (which updates first); Repair opens the page.
        var update = installed && game.updateRequired === true;
        var repair = installed && game.repairRequired === true;
        button(card, "play", owned && (installed || web) && !busy && !update && !repair, function () { core.launchGameByID(id); });
        button(card, "update", owned && update && !repair && !busy, function () { core.launchGameByID(id); });
        button(card, "repair", owned && repair && !busy, function () { core.openGameByID(id); });
        button(card, "install", owned && !installed && !web && !busy, function () { core.installGameByID(id); });
        button(card, "buy", !owned && game.buy_option_enabled === true, function () { core.buyGameByID(id); });
        button(card, "redeem", !owned && game.key_redeem_enabled === true, function () { core.redeemKeyByGameID(id); });
        list.appendChild(card);
    });
}

function renderNews() {
    var list = document.getElementById("news");
    var template = document.getElementById("news-item");
    var core = page.core;
    var items = core && Array.isArray(core.newsModel) ? core.newsModel : [];
    list.textContent = "";
    items.forEach(function (item) {
        var id = Number(item.id);
        var entry = template.content.firstElementChild.cloneNode(true);
        entry.dataset.newsId = String(id);
        var date = typeof item.date === "number" ? new Date(item.date * 1000) : new Date(String(item.date || ""));
        if (!isNaN(date.getTime()))
            // The short date of the language, as the launcher's news screens write it.
            entry.querySelector("time").textContent = date.toLocaleDateString(tag(), { dateStyle: "short" });
        entry.querySelector(".title").textContent = String(item.title || "");
        entry.querySelector(".summary").textContent = String(item.text_short || "");
        entry.querySelector("a").onclick = function (event) {
            event.preventDefault();
            core.openOneNewsById(id);
        };
        list.appendChild(entry);
    });
    var more = document.getElementById("more-news");
    more.hidden = !(core && core.haveNextNews);
    more.onclick = function () { core.getNextNews(); };
}

function renderLogo() {
    var logo = document.getElementById("publisher-logo");
    var url = page.core ? String(page.core.publisherLogo || "") : "";
    if (/^https?:\/\//.test(url))
        logo.src = url;
    else
        logo.removeAttribute("src");
}

function render() {
    renderLogo();
    renderGames();
    renderNews();
}

// Called by the launcher once the page has loaded: the web channel's port, the user's language
// and whether it is written right to left.
function openConnection(port, lang, rtl) {
    setLanguage(lang, rtl);
    if (page.socket) {
        page.socket.onclose = null;
        page.socket.close();
    }
    page.core = null;
    setStatus("connecting");
    var socket = new WebSocket("ws://127.0.0.1:" + Number(port));
    page.socket = socket;
    socket.onclose = function () {
        if (page.socket === socket)
            setStatus("disconnected");
    };
    socket.onopen = function () {
        new QWebChannel(socket, function (channel) {
            var core = channel.objects.core;
            page.core = core;
            setStatus("connected");
            ["gamesModelChanged", "currentGameStatusChanged", "currentGameIdChanged", "progressChanged"]
                .forEach(function (name) { core[name].connect(renderGames); });
            core.newsModelChanged.connect(renderNews);
            core.haveNextNewsChanged.connect(renderNews);
            core.publisherLogoChanged.connect(renderLogo);
            render();
            if (!Array.isArray(core.newsModel) || core.newsModel.length === 0)
                core.init();
        });
    };
}

// Called by the launcher when the user picks another language.
function changeLang(lang, rtl) {
    setLanguage(lang, rtl);
    render();
}

document.addEventListener("DOMContentLoaded", function () { setLanguage(page.lang, false); });
