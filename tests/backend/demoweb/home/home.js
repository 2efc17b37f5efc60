// The demo home page: the games and news of the launcher's object "core", reached over the web
// channel on the port that the launcher hands to openConnection(). Backend texts go into the page
// as text only.
"use strict";

var TEXTS = {
    en: { connecting: "Connecting…", connected: "", disconnected: "The launcher is not reachable.",
          games: "Games", news: "News", more: "More news", install: "Install", play: "Play", buy: "Buy",
          redeem: "Redeem key", INSTALLING: "Installing… %1%", PAUSED: "Paused at %1%",
          UNINSTALLING: "Uninstalling… %1%" },
    ru: { connecting: "Подключение…", connected: "", disconnected: "Лаунчер недоступен.",
          games: "Игры", news: "Новости", more: "Ещё новости", install: "Установить", play: "Играть",
          buy: "Купить", redeem: "Активировать ключ", INSTALLING: "Установка… %1%",
          PAUSED: "Пауза на %1%", UNINSTALLING: "Удаление… %1%" },
    de: { connecting: "Verbinden…", connected: "", disconnected: "Der Launcher ist nicht erreichbar.",
          games: "Spiele", news: "Neuigkeiten", more: "Mehr Neuigkeiten", install: "Installieren",
          play: "Spielen", buy: "Kaufen", redeem: "Schlüssel einlösen", INSTALLING: "Installation… %1%",
          PAUSED: "Angehalten bei %1%", UNINSTALLING: "Deinstallation… %1%" }
};

var page = { socket: null, core: null, lang: "en", status: "connecting" };

function text(key) {
    var table = TEXTS[page.lang] || TEXTS.en;
    return table[key] !== undefined ? table[key] : TEXTS.en[key];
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
    document.documentElement.lang = page.lang;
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

        var busy = Number(core.currentGameId) === id && core.currentGameStatus !== "NONE";
        var state = card.querySelector(".state");
        var progress = card.querySelector(".progress");
        state.hidden = progress.hidden = !busy;
        if (busy) {
            var percent = Math.max(0, Math.min(100, Number(core.progress) || 0));
            state.textContent = text(core.currentGameStatus).replace("%1", String(percent));
            progress.value = percent;
        }
        // A web game has no program to install: it plays at once.
        var web = !game.executive_file;
        var owned = game.hasUserGame === true;
        var installed = game.installed === true;
        button(card, "play", owned && (installed || web) && !busy, function () { core.launchGameByID(id); });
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
            entry.querySelector("time").textContent = date.toLocaleDateString(page.lang, { dateStyle: "short" });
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
